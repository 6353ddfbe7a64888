/*
 * Wraps CLI11 in a private Parser, so users of the header do not include the library. Options are
 * bound to the caller's variables by reference, and Parse fills them.
 */
#include "platform/app/command_line.h"

#include <CLI/CLI.hpp>

struct CommandLine::Parser {
    CLI::App app;
};

CommandLine::CommandLine(const std::string& description) : parser_(std::make_unique<Parser>()) {
    parser_->app.description(description);
}

CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    parser_->app.add_flag(name, value, help);
}

void CommandLine::AddOption(const std::string& name, const std::string& placeholder, std::string& value,
                            const std::string& help) {
    parser_->app.add_option(name, value, help)->type_name(placeholder);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        parser_->app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too. exit prints the fitting text and returns
        // 0 for help, another number for a mistake.
        return parser_->app.exit(error);
    }
}
