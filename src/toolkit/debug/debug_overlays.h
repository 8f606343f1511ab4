// Readouts for developers, to be put in a scene by hand. Their measures are screen pixels from the top left.
#pragma once

#include "framework/framework.h"

namespace engine {
class Label;
}

// A text on the game's violet tray, over everything else.
class DebugOverlay : public Component {
 public:
  AUTHORED(DebugOverlay, Component);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Show(std::string text, Rect area, float text_size, Color color = kWhite);
  static Vec2 Pointer();

 private:
  Ref<Node> _canvas;
  Ref<Label> _label;
};

// The frame rate in game time, coloured by speed. It can be dragged.
class FpsCounter : public DebugOverlay {
 public:
  AUTHORED(FpsCounter, DebugOverlay, _rect, _frequency);

 private:
  void OnFirstFrame() override { StartRoutine(Measure()); }
  void OnFrame() override;
  Routine Measure();

  Rect _rect{{512, 10}, {587, 60}};
  float _frequency = 1;  // seconds between two measurements
  float _accum = 0, _fps = 0;
  int _framesCounter = 0;
  Color _color = kWhite;  // by the last measurement
  std::optional<Vec2> _grip;
};

class MemoryUsageProfiling : public DebugOverlay {
 public:
  AUTHORED(MemoryUsageProfiling, DebugOverlay);

 private:
  void OnFrame() override;
};

// Works only while the testers' overlay is on. Held for a moment, it can be dragged.
class MemoryProfilerView : public DebugOverlay {
 public:
  AUTHORED(MemoryProfilerView, DebugOverlay, m_updatePeriod, m_screenNormalizedPosition, m_screenPositionOffset,
           m_pivot, m_screenNormalizedSize, m_nextRowNormalizedSpacing);

  // "1MB 234KB 567B"
  static std::string FormatBytes(int64_t bytes);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void FollowTestHelper();
  void Drag(const Rect& area);

  float m_updatePeriod = 0.2f;
  Vec2 m_screenNormalizedPosition, m_screenPositionOffset{8, 32}, m_pivot{0, 0.5f};
  float m_screenNormalizedSize = 0.1f, m_nextRowNormalizedSpacing = 0.1f;
  std::string m_statsString;
  double m_lastUpdateTime = 0;
  Vec2 m_mousePrevPosition;
  float m_holdTime = 0;
  bool m_selected = false;
};

// The place for a console of one's own.
class CustomConsole : public Component {
 public:
  AUTHORED(CustomConsole, Component);

  struct Log {
    std::string Message, StackTrace;
    engine::Log::Level Type;
  };
};
