#pragma once

#include <memory>
#include <optional>
#include <string>

// A program's options. The variables given here are filled by Parse, and must live until then.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    // A name without dashes is a positional argument.
    void AddOption(const std::string& name, const std::string& placeholder, std::string& value,
                   const std::string& help);

    // The exit status, when the program should end now because the help or a complaint has been printed.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    struct Parser;

    std::unique_ptr<Parser> parser_;
};
