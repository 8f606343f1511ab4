// A text that names its node in stored progress. Once shipped it must never change.
#pragma once

#include "engine/prelude.h"

namespace CustomComponents {

class UniqueID : public Component {
 public:
  AUTHORED(UniqueID, Component, _id);

  const std::string& ID() const { return _id; }
  const std::string& ToString() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  // A random one of 36 characters.
  const std::string& GenerateUniqueID();

 private:
  std::string _id;
};

}  // namespace CustomComponents
