// Components that keep the label on their node in the player's language.
#pragma once

#include "framework/framework.h"
#include "model/language.h"

namespace QEL {

// Is told the language when it is enabled, and at every change while it is.
class LanguageFollower : public Component {
 public:
  AUTHORED(LanguageFollower, Component);

 protected:
  virtual void Refresh(Language lang) = 0;

 private:
  void OnEnabled() final;
  void OnDisabled() final;
};

class LanguageText : public LanguageFollower {
 public:
  NAMED_MEMBER_ENUM(AliasNames, play_btn);
  AUTHORED(LanguageText, LanguageFollower, alias);

 private:
  void Refresh(Language) override;

  AliasNames alias = AliasNames::play_btn;
};

// A key that has no text leaves the authored one.
class LanguageTextKey : public LanguageFollower {
 public:
  AUTHORED(LanguageTextKey, LanguageFollower, text_key, defaultValue);

 private:
  void Refresh(Language) override;

  std::string text_key, defaultValue;
};

}  // namespace QEL
