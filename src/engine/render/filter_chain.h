// Runs the full-screen passes of a frame, off screen only for as long as one of them still has to read the picture.
#pragma once

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/screen_filter.h"

struct FilterStep {
  struct Value {
    std::string name;
    std::array<float, 4> numbers;
    bool isVector = false;
  };

  const Gl::Program* program = nullptr;
  std::vector<Value> values;
  bool readsPicture = false;
  float resolution = 1;
};

// Every filter of a frame first says what it wants, and then the frame is drawn.
class FilterChain : public FilterPass {
 public:
  // `window` is where the picture must end up.
  void BeginFrame(const Gl::Target& window);

  Vec2 SourceSize() const override { return plannedSize_; }
  void Set(std::string_view name, float value) override;
  void Set(std::string_view name, float x, float y, float z, float w) override;
  void Run(std::string_view shader, float resolution) override;
  void Overlay(std::string_view shader) override;

  // What has been asked for since the last call.
  std::vector<FilterStep> TakeSteps();

  // Binds the picture so far, at its full size, to be drawn on.
  void BindPicture();
  void Execute(const FilterStep& step);
  void EndFrame();

  int DrawCalls() const { return drawCalls_; }

 private:
  void Plan(std::string_view shader, bool readsPicture, float resolution);
  const Gl::Program* ProgramNamed(std::string_view shader);
  const Gl::Program& CopyProgram();
  Vec2 SizeAt(float resolution) const;
  const Gl::Surface* NextSurface(float resolution);
  void Replace(const FilterStep& step);
  void Cover(const FilterStep& step);

  std::map<std::string, std::unique_ptr<Gl::Program>, std::less<>> programs_;
  std::unique_ptr<Gl::Program> copy_;
  std::list<Gl::Surface> surfaces_;  // the one used last comes last
  Gl::VertexArray noVertices_;

  std::vector<FilterStep> planned_;
  std::vector<FilterStep::Value> values_;
  Vec2 plannedSize_;

  Gl::Target window_;
  const Gl::Surface* picture_ = nullptr;  // null while it is in the window
  int readsLeft_ = 0;
  int drawCalls_ = 0;
};
