/*
 * Turns the argument list into a map from option name to text, and text into range-checked
 * integers. The constructor accepts only names in the caller's list, so later lookups deal with
 * options that are known but perhaps absent. Errors go through cli_fail, which does not return, so
 * the code after a check can rely on it having passed.
 */
#include "backgammon-cli/cli_options.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

void cli_fail(const std::string& message) {
  std::fprintf(stderr, "backgammon-cli: %s\n", message.c_str());
  std::exit(kCliUsageStatus);
}

CliOptions::CliOptions(int argc, char** argv, std::initializer_list<OptionSpec> known) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) cli_fail("unexpected argument '" + arg + "'");
    std::string name = arg.substr(2);
    std::string value;
    bool inlineValue = false;
    // Only the first '=' splits, so a value may itself contain one.
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& s : known) {
      if (name == s.name) spec = &s;
    }
    if (!spec) cli_fail("unknown option --" + name);
    if (spec->takesValue && !inlineValue) {
      if (i + 1 >= argc) cli_fail("--" + name + " needs a value");
      // The next argument is taken whatever it looks like, which lets a value begin with a dash.
      value = argv[++i];
    } else if (!spec->takesValue && inlineValue) {
      cli_fail("--" + name + " takes no value");
    }
    // Flags are stored with an empty value so that has() finds them; a repeated option keeps its
    // last value.
    values_[name] = value;
  }
}

const std::string* CliOptions::get(const std::string& name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}

const std::string& CliOptions::require(const std::string& name) const {
  const std::string* value = get(name);
  if (!value) cli_fail("missing --" + name);
  return *value;
}

int parse_int(const std::string& text, const std::string& what, int min, int max) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const size_t start = hex ? 2 : (!text.empty() && text[0] == '-' ? 1 : 0);
  // Nine decimal digits stay below the limit of a 32-bit long. Empty text, a lone "-" and a bare
  // "0x" fail here, and a negative hex number fails at its 'x'.
  bool digits = text.size() > start && text.size() - start <= 9;
  for (size_t i = start; digits && i < text.size(); ++i) {
    digits = hex ? std::isxdigit(static_cast<unsigned char>(text[i])) : std::isdigit(static_cast<unsigned char>(text[i]));
  }
  if (!digits) cli_fail(what + ": '" + text + "' is not a number");
  const long value = std::strtol(text.c_str() + (hex ? 2 : 0), nullptr, hex ? 16 : 10);
  if (value < min || value > max) {
    cli_fail(what + ": " + text + " is outside " + std::to_string(min) + "-" + std::to_string(max));
  }
  return static_cast<int>(value);
}
