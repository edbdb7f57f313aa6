#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine::console {

// A value of a command that the tester may edit before running it; it points into the command
// object that owns the value.
struct ConsoleField {
    std::string name;
    std::variant<int*, float*, bool*, std::string*> value;
};

// A further operation of a command, offered as its own button.
struct ConsoleAction {
    std::string label;
    std::function<void()> run;
};

// One command of the debug console: its title ("Cheats/Select Level": the part before the last
// "/" is its group), its editable fields, what running it does and its further operations.
struct ConsoleCommand {
    std::string title;
    std::vector<ConsoleField> fields;
    std::function<void()> execute;
    std::vector<ConsoleAction> actions;
};

// A line of the inspector: a name and its present value.
struct InspectorLine {
    std::string name;
    std::string value;
};

}  // namespace engine::console
