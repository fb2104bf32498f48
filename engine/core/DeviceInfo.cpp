/*
 * Gathers processor, memory and model facts from Linux's /proc and /sys and caches them in one
 * static record. Current() fills that record on first use, while Install() and SetGraphics()
 * overwrite all or part of it; the read flag decides whether the machine is consulted again.
 */
#include "engine/core/DeviceInfo.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace engine {

namespace {

std::string Trim(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The value of the first "key : value" line of a /proc file whose key matches.
std::string ProcField(const char* file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Keys are padded before the colon, so "model name\t: X" matches only after trimming.
    if (Trim(line.substr(0, colon)) == key) return Trim(line.substr(colon + 1));
  }
  return {};
}

long ReadNumber(const char* file) {
  std::ifstream in(file);
  long n = 0;
  // A missing file or non-numeric text gives 0, which ReadMachine takes as unknown.
  return (in >> n) ? n : 0;
}

}  // namespace

DeviceFacts DeviceInfo::ReadMachine() {
  DeviceFacts f;
  f.processorType = ProcField("/proc/cpuinfo", "model name");
  // Some ARM kernels give no "model name" line.
  if (f.processorType.empty()) f.processorType = ProcField("/proc/cpuinfo", "Hardware");
  f.processorCount = static_cast<int>(std::thread::hardware_concurrency());
  // The highest clock the processor reaches, in kHz; else the clock it runs at now.
  if (const long khz = ReadNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"); khz > 0) {
    f.processorFrequencyMHz = static_cast<int>(khz / 1000);
  } else {
    std::istringstream mhz(ProcField("/proc/cpuinfo", "cpu MHz"));
    double v = 0;
    if (mhz >> v) f.processorFrequencyMHz = static_cast<int>(v);
  }
  std::istringstream mem(ProcField("/proc/meminfo", "MemTotal"));
  long kb = 0;
  // Extraction stops at the unit, so "2048000 kB" gives 2000.
  if (mem >> kb) f.systemMemoryMB = static_cast<int>(kb / 1024);
  std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
  std::getline(product, f.deviceModel);
  f.deviceModel = Trim(f.deviceModel);
  return f;
}

const DeviceFacts& DeviceInfo::Current() {
  if (!read_) {
    facts_ = ReadMachine();
    read_ = true;
  }
  return facts_;
}

void DeviceInfo::Install(DeviceFacts facts) {
  facts_ = std::move(facts);
  read_ = true;
}

void DeviceInfo::SetGraphics(GraphicsFacts graphics) {
  // Loads the facts first; otherwise the next Current() would read the machine and overwrite these
  // graphics.
  Current();
  facts_.graphics = std::move(graphics);
}

void DeviceInfo::Reset() {
  read_ = false;
  facts_ = {};
}

}  // namespace engine
