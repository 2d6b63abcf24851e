// The services that last as long as the process. The login screens need no more than these.
#pragma once

namespace zumel {

class BattleLayer;
class Clock;
class Content;
class Engine;
class Layers;
class MessageService;
class NetService;
class Platform;
class Random;
class Timer;

struct Host {
  Engine& engine;
  const Content& content;
  const Clock& clock;  // The device's.
  Random& random;
  Platform& platform;
  Layers& layers;
  BattleLayer& battleLayer;
  NetService& net;
  Timer& timer;
  MessageService& messages;
};

}  // namespace zumel
