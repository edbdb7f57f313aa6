#include "game/flow/level_format/LevelObjectTypes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "game/flow/level_format/LevelMapParser.h"

namespace duskveil {
namespace {

using nlohmann::json;

const std::string kLevels = std::string(DUSKVEIL_CONTENT_DIR) + "/levels/";

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The object-types file as Tiled writes it: <objecttype name=".."> with
// <property name=".." type=".." default=".."/> lines.
using TypesFile = std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>>;

TypesFile ReadTypesFile(const std::string& text) {
    TypesFile types;
    const std::regex typeTag(R"re(<objecttype name="([^"]*)")re");
    const std::regex propertyTag(R"re(<property name="([^"]*)" type="([^"]*)" default="([^"]*)")re");
    std::string current;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, typeTag)) {
            current = m[1];
            types[current];
        } else if (std::regex_search(line, m, propertyTag)) {
            types[current][m[1]] = {m[2], m[3]};
        }
    }
    return types;
}

// The editor's object-types file and the loader's table are one format: a designer sees in Tiled
// exactly the types and properties the game reads, with the game's defaults.
TEST(LevelObjectTypes, TheEditorsObjectTypesFileListsExactlyWhatTheLoaderReads) {
    const TypesFile file = ReadTypesFile(Read(kLevels + "objecttypes.xml"));
    ASSERT_FALSE(file.empty());
    std::size_t declared = 0;
    for (const ObjectTypeSchema& type : LevelObjectTypes::All()) {
        const auto it = file.find(std::string(type.name));
        ASSERT_NE(it, file.end()) << "objecttypes.xml lacks type " << type.name;
        EXPECT_EQ(it->second.size(), type.properties.size()) << type.name;
        for (const PropertySchema& property : type.properties) {
            const auto p = it->second.find(std::string(property.name));
            ASSERT_NE(p, it->second.end()) << type.name << " lacks " << property.name;
            EXPECT_EQ(p->second.first, PropertyKindName(property.kind)) << type.name << "." << property.name;
            EXPECT_EQ(p->second.second, property.defaultValue) << type.name << "." << property.name;
        }
        ++declared;
    }
    EXPECT_EQ(file.size(), declared) << "objecttypes.xml has types the loader does not read";

    const json project = json::parse(Read(kLevels + "duskveil.tiled-project"));
    EXPECT_EQ(project.value("objectTypesFile", ""), "objecttypes.xml");
}

// Every property of the table is read by the loader: a map that sets each one (at its default,
// to a valid value where the default is only a placeholder) has no unknown or undeclared
// property.
TEST(LevelObjectTypes, TheLoaderReadsEveryDeclaredProperty) {
    json map = json::parse(Read(std::string(DUSKVEIL_TEST_DATA_DIR) + "/levels/minimal.tmj"));
    int id = 100;
    for (const ObjectTypeSchema& type : LevelObjectTypes::All()) {
        json object = {{"id", ++id},
                       {"name", std::string(type.name)},
                       {"type", std::string(type.name)},
                       {"x", 160},
                       {"y", 160},
                       {"rotation", 0}};
        if (type.shape == ObjectShapes::Point) {
            object["point"] = true;
        } else {
            object["width"] = 64;
            object["height"] = 32;
        }
        json properties = json::array();
        for (const PropertySchema& property : type.properties) {
            json value = property.DefaultJson();
            if (property.name == "secondCone") {
                value = true;  // the second cone's properties are read only with a second cone
            } else if (property.required || property.name == "working") {
                value = property.kind == PropertyKind::Object ? json(3) : json(1.0);
            }
            properties.push_back({{"name", std::string(property.name)},
                                  {"type", std::string(PropertyKindName(property.kind))},
                                  {"value", value}});
        }
        object["properties"] = properties;
        bool placed = false;
        for (json& layer : map["layers"]) {
            if (layer["name"] == type.layer) {
                layer["objects"].push_back(object);
                placed = true;
            }
        }
        if (!placed) {
            map["layers"].push_back({{"type", "objectgroup"},
                                     {"name", std::string(type.layer)},
                                     {"objects", json::array({object})}});
        }
    }
    const LevelMapParseResult result = LevelMapParser::Parse(map.dump(), "all.tmj");
    for (const LevelMapError& error : result.errors) {
        EXPECT_EQ(error.message.find("unknown property"), std::string::npos) << error.ToString();
        EXPECT_EQ(error.message.find("does not declare"), std::string::npos) << error.ToString();
    }
}

}  // namespace
}  // namespace duskveil
