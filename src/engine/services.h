#pragma once
// The platform services a world's game code may reach; the App fills these in. Any of them
// may be null in tests that do not need it.

namespace alpenglow::engine {

class Renderer;
class TextSystem;
class Resources;
class Audio;
class HttpClient;
class Storage;

struct Services {
  Renderer* renderer = nullptr;
  TextSystem* text = nullptr;
  Resources* resources = nullptr;
  Audio* audio = nullptr;
  HttpClient* http = nullptr;
  Storage* storage = nullptr;
};

}  // namespace alpenglow::engine
