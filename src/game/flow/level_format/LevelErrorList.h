#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/flow/level_format/LevelMapError.h"
#include "game/flow/level_format/TiledObject.h"

namespace duskveil {

// Collects the problems of one map file so that a designer sees all of them at once.
class LevelErrorList {
  public:
    explicit LevelErrorList(std::string file) : _file(std::move(file)) {}

    void OnObject(ObjectId id, std::string_view name, std::string_view field, std::string message);
    void OnObject(const TiledObject& object, std::string_view field, std::string message) {
        OnObject(object.id, object.name, field, std::move(message));
    }
    void OnLayer(std::string_view layer, std::string_view field, std::string message);
    void OnMap(std::string_view field, std::string message);
    // A problem that does not stop the level from being played, but that a designer should see.
    void WarnOnObject(ObjectId id, std::string_view name, std::string_view field, std::string message);

    bool Empty() const { return _errors.empty(); }
    std::size_t Count() const { return _errors.size(); }
    const std::string& file() const { return _file; }
    std::vector<LevelMapError> Take() { return std::move(_errors); }
    std::vector<LevelMapError> TakeWarnings() { return std::move(_warnings); }

  private:
    LevelMapError ObjectProblem(ObjectId id, std::string_view name, std::string_view field,
                                std::string message) const;

    std::string _file;
    std::vector<LevelMapError> _errors;
    std::vector<LevelMapError> _warnings;
};

}  // namespace duskveil
