// Shows a currency's count. While icons fly, the number shown lags behind the stored one.
#pragma once

#include "gameflow/currencies/resource.h"

namespace engine {
class Label;
}

namespace GameResources {

class ResourceView : public Component {
 public:
  AUTHORED(ResourceView, Component, _resourceType, _text, _updateTextByEvent, _isUpdateOnStart, _isUpdateOnAwake);

  ResourceType Type() const { return _resourceType; }
  void SetType(ResourceType type);  // leaves the text as it is
  const std::shared_ptr<Resource>& GetResource() const { return _resource; }
  bool UpdateTextByEvent() const { return _updateTextByEvent; }

  int TextCount() const { return _textCount; }
  void SetTextCount(int count);
  void ForceUpdateTextCount() { SetTextCount(_resource->Count()); }
  static void ForceUpdateAll() { OnForceUpdateAll(); }

  static inline Event<> OnForceUpdateAll;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  ResourceType _resourceType = ResourceType::Diamonds;
  Ref<Label> _text;
  bool _updateTextByEvent = true;  // off in a counter that animates gains, or each would count twice
  bool _isUpdateOnStart = true, _isUpdateOnAwake = false;
  int _textCount = 0;
  std::shared_ptr<Resource> _resource;
};

}  // namespace GameResources
