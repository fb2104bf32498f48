// Opens the window on the render demo. With --screenshot FILE --after SECONDS it steps
// virtual time at 60 fps, writes the frame shown at that time as a PNG and exits.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/Renderer.h"
#include "tests/visual/RenderDemo.h"

int main(int argc, char** argv) {
  std::string shot;
  float after = 0.5f;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) {
      shot = argv[++i];
    } else if (!std::strcmp(argv[i], "--after") && i + 1 < argc) {
      after = std::strtof(argv[++i], nullptr);
    } else {
      std::fprintf(stderr, "usage: %s [--screenshot FILE [--after SECONDS]]\n", argv[0]);
      return 2;
    }
  }
  engine::Runtime rt;
  engine::sdl::WindowOptions options;
  options.title = "Knife Course demo";
  auto window = engine::sdl::Window::Create(options);
  if (!window) return 1;
  int status = 0;
  {
    engine::Renderer renderer(window->CreateBackend());
    engine::InputSystem input(rt);
    engine::BuildRenderDemo(shot.empty());
    int frame = 0;
    while (window->PollEvents()) {
      rt.Frame(1.0f / 60);
      ++frame;
      if (!shot.empty() && frame / 60.0f >= after) {
        status = window->SaveScreenshot(shot) ? 0 : 1;
        break;
      }
      window->Present();
    }
    rt.DestroyAll();
  }
  return status;
}
