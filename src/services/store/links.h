// Components that lead out of the game, and the version check, which stands by.
#pragma once

#include "framework/ui/click_handlers.h"
#include "framework/views/ordered_views_manager.h"

namespace QEL {

// Hides its node when the project settings have no such address.
class OpenPolicyURL : public PointerClickBase {
 public:
  AUTHORED(OpenPolicyURL, PointerClickBase, openTermsOfUse);

 private:
  void OnFirstFrame() override;
  void Click(const FingerEvent&) override;
  const std::string& Address() const;

  bool openTermsOfUse = false;
};

class OpenURL : public PointerClickBase {
 public:
  AUTHORED(OpenURL, PointerClickBase, URL, overrideForIOS);

 private:
  void Click(const FingerEvent&) override;

  std::string URL, overrideForIOS;
};

class IExternalLinkView {
 public:
  virtual ~IExternalLinkView() = default;
  virtual bool IsStatic() const = 0;
  virtual void Show(bool visible) = 0;
};

// A link as an ordered view. A static one lies below every dialog.
class ExternalLinkComponent : public Component, public IOrderedView, public IExternalLinkView {
 public:
  AUTHORED(ExternalLinkComponent, Component, is_static, OnExternalLinkHide, OnExternalLinkShow);

  bool IsStatic() const override { return is_static; }
  void Show(bool visible) override { (visible ? OnExternalLinkShow : OnExternalLinkHide).Raise(); }
  void OnVisibilityChanged(bool visible) override { Show(visible); }

 private:
  static constexpr int kStaticOrder = -100;

  void OnEnabled() override { OrderedViewsManager::AddView(this, is_static ? kStaticOrder : 0); }
  void OnDisabled() override { OrderedViewsManager::RemoveView(this); }

  bool is_static = false;
  Event<> OnExternalLinkHide, OnExternalLinkShow;
};

// The ordered views do this work.
struct ExternalLinksManager {
  static void AddLink(Ref<IExternalLinkView>) {}
  static void DeleteLink(Ref<IExternalLinkView>) {}
};

// Updates are the store's business: there never is one to tell of.
struct CheckVersionModule {
  static inline Event<const std::string&> OnVersionChecked;
  static bool IsAvailableUpdateApp() { return false; }
};

class UpdateAppButton : public Component {
 public:
  AUTHORED(UpdateAppButton, Component);

 private:
  void OnCreated() override { GetNode()->Deactivate(); }
};

}  // namespace QEL
