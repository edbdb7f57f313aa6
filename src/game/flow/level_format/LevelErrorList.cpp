/*
 * Turns each reported problem into a LevelMapError stamped with the map file's name and appends it
 * to the errors or the warnings, in the order of the calls. A problem belongs to an object, a
 * layer or the map as a whole, and the fields that do not apply keep their defaults.
 */
#include "game/flow/level_format/LevelErrorList.h"

namespace duskveil {

LevelMapError LevelErrorList::ObjectProblem(ObjectId id, std::string_view name, std::string_view field,
                                            std::string message) const {
    LevelMapError error;
    error.file = _file;
    error.objectId = id;
    error.objectName = std::string(name);
    error.field = std::string(field);
    error.message = std::move(message);
    return error;
}

void LevelErrorList::OnObject(ObjectId id, std::string_view name, std::string_view field,
                              std::string message) {
    _errors.push_back(ObjectProblem(id, name, field, std::move(message)));
}

// Goes to the separate warning list, which Empty and Count do not look at, so a map with only
// warnings still counts as having no errors.
void LevelErrorList::WarnOnObject(ObjectId id, std::string_view name, std::string_view field,
                                  std::string message) {
    _warnings.push_back(ObjectProblem(id, name, field, std::move(message)));
}

void LevelErrorList::OnLayer(std::string_view layer, std::string_view field, std::string message) {
    LevelMapError error;
    error.file = _file;
    error.layerName = std::string(layer);
    error.field = std::string(field);
    error.message = std::move(message);
    _errors.push_back(std::move(error));
}

void LevelErrorList::OnMap(std::string_view field, std::string message) {
    LevelMapError error;
    error.file = _file;
    error.field = std::string(field);
    error.message = std::move(message);
    _errors.push_back(std::move(error));
}

}  // namespace duskveil
