/*
 * Offers variadic logging and assertion calls that accept mixed argument types. Each argument
 * passes through the ToText overload chosen for its type at compile time, giving a text or nullopt
 * for a null or empty value. Message gathers these in order and hands them to Compose, so the
 * templates stay thin and the formatting itself is compiled once in the source file.
 */
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace duskveil {

// Logging, assertion and rich-text helpers shared by every subsystem.
class A {
  public:
    // The values index the name table in the source file, so a new colour needs its name at the
    // same position there.
    enum class Color : int {
        Aqua = 0,
        Black,
        Blue,
        Brown,
        Darkblue,
        Fuchsia,
        Green,
        Grey,
        Lightblue,
        Lime,
        Maroon,
        Navy,
        Olive,
        Orange,
        Purple,
        Red,
        Silver,
        Teal,
        White,
        Yellow
    };

    template <class... Args>
    static void Log(const Args&... args) {
        WriteInfo(Message(args...));
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        WriteWarning(Message(args...));
    }
    template <class... Args>
    static void Error(const Args&... args) {
        WriteError(Message(args...));
    }

    // With a first text whose bracket count matches the remaining arguments,
    // formats it ("{0} and {1}"); otherwise joins every argument's text, each
    // followed by a blank, writing "Null" for a missing one.
    template <class... Args>
    static std::string Message(const Args&... args) {
        // A braced list is evaluated from left to right, so the texts keep the order of the
        // arguments and the first one can serve as the pattern.
        std::vector<std::optional<std::string>> texts{ToText(args)...};
        return Compose(texts);
    }

    static int CountOfBrackets(std::string_view text);

    // The condition names the failure: true means something is missing.
    // Breaks into an attached debugger and then carries on.
    static void Assert(bool failed, std::string_view message);
    // Chosen when there is at least one argument after the message. Assert(true, "No {0}", "door")
    // logs "Assert Failed! No door"; the overload without arguments adds no such prefix. The text
    // is built only on failure, but the caller's arguments are evaluated either way.
    template <class First, class... Args>
    static void Assert(bool failed, std::string_view message, const First& first, const Args&... args) {
        if (failed) {
            AssertFailed("Assert Failed! " + Message(std::string(message), first, args...));
        }
    }

    static std::string ColorName(Color color);
    static std::string Colored(std::string_view text, Color color);
    static std::string Colored(std::string_view text, std::string_view colorName);
    static std::string Sized(std::string_view text, int size);
    static std::string Bold(std::string_view text);
    static std::string Italic(std::string_view text);

  private:
    static void WriteInfo(const std::string& text);
    static void WriteWarning(const std::string& text);
    static void WriteError(const std::string& text);
    static void AssertFailed(const std::string& description);
    static std::string Compose(const std::vector<std::optional<std::string>>& texts);

    static std::optional<std::string> ToText(std::nullptr_t) { return std::nullopt; }
    // String literals land here because a plain function wins over the pointer template, which
    // would print only the first character.
    static std::optional<std::string> ToText(const char* s) {
        return s == nullptr ? std::nullopt : std::optional<std::string>(s);
    }
    static std::optional<std::string> ToText(const std::string& s) { return s; }
    static std::optional<std::string> ToText(std::string_view s) { return std::string(s); }
    // An exact match for bool, so it wins over the arithmetic template, which would print 1 or 0.
    static std::optional<std::string> ToText(bool b) { return b ? "True" : "False"; }
    template <class T>
    static std::optional<std::string> ToText(const std::optional<T>& v) {
        return v ? ToText(*v) : std::nullopt;
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::optional<std::string> ToText(T v) {
        // Default stream formatting keeps six significant digits, so 1234567.0 becomes
        // 1.23457e+06, and a char prints as a character.
        std::ostringstream out;
        out << v;
        return out.str();
    }
    // Prints the value pointed to, not the address.
    template <class T>
    static std::optional<std::string> ToText(const T* p) {
        return p == nullptr ? std::nullopt : ToText(*p);
    }
};

}  // namespace duskveil
