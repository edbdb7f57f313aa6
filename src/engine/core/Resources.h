#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Templates by resource path ("UI/LobbyView/LobbyView"). A template is code
// that fills a fresh root object; World::Instantiate names the copy
// "<template name>(Clone)", where the template name is the path's last part.
class Resources {
  public:
    using Builder = std::function<void(GameObject& root)>;

    // A second registration under one path replaces the first.
    void Register(std::string path, Builder builder);
    bool Has(std::string_view path) const;
    const Builder* Find(std::string_view path) const;
    static std::string TemplateName(std::string_view path);

  private:
    std::map<std::string, Builder, std::less<>> _builders;
};

}  // namespace engine
