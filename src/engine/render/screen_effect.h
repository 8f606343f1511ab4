// Passes what the camera on its node has put on the screen through a shader. The shader is GLSL ES 3 that defines
//   vec3 Shade(vec2 uv)
// with uv from 0 to 1 over the camera's area. It may call `vec3 Source(vec2 uv)` and declare uniforms of its own.
#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class ScreenEffect : public Component {
 public:
  AUTHORED(ScreenEffect, Component, shader);

  std::string shader;
  // The values of its uniforms, by name.
  std::map<std::string, float> numbers;
  std::map<std::string, Vec4> vectors;
};

}  // namespace engine
