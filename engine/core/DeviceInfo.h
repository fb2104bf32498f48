#pragma once
// What the machine says about itself: processor, memory and graphics chip. The processor
// and memory come from the operating system on first read; the graphics facts from the
// renderer that draws (the GL backend fills them in when its context exists; without one
// they stay at the null renderer's). Tests and tools install their own facts.
#include <string>

namespace engine {

struct GraphicsFacts {
  int deviceId = 0;
  std::string deviceName = "Null Device";
  bool multiThreaded = false;
  // Shader model times ten (GLES 2 is 30, GLES 3.0 35, 3.1 45, 3.2 and desktop 4.5 50).
  int shaderLevel = 0;
  int memoryMB = 0;  // 0 when the driver does not say
  int maxTextureSize = 0;
};

struct DeviceFacts {
  std::string deviceModel;
  std::string processorType;
  int processorCount = 0;
  int processorFrequencyMHz = 0;
  int systemMemoryMB = 0;
  GraphicsFacts graphics;
};

class DeviceInfo {
 public:
  // The machine's facts (read once), or the installed ones.
  static const DeviceFacts& Current();
  static void Install(DeviceFacts facts);
  // Replaces only the graphics part, keeping the processor and memory.
  static void SetGraphics(GraphicsFacts graphics);
  // Forgets installed facts; the next Current() reads the machine again.
  static void Reset();
  // Reads /proc and /sys (Linux); fields the system does not report stay 0 or empty.
  static DeviceFacts ReadMachine();

 private:
  static inline bool read_ = false;
  static inline DeviceFacts facts_{};
};

}  // namespace engine
