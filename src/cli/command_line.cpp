/*
 * Runs a command line through a CLI11 app and turns the outcome into Ok, Help or Error plus one
 * message. parse() first tightens every option, then lets CLI11 parse, and last searches the
 * accepted values for ones that look like options. The validators built here run inside CLI11's
 * parse once attached to an option; like parseInteger, they report success as an empty string and
 * failure as the text to show.
 */
#include "cli/command_line.h"

#include <cstdio>
#include <functional>

namespace bg::cli {
namespace {

// Every option once (CLI11's own default, which flags do not follow), and a
// flag without a value: "--json=yes" is a slip, not a switch.
void onceEach(CLI::App& app) {
  for (CLI::Option* option : app.get_options()) {
    option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    if (option->get_expected_max() == 0) option->disable_flag_override();
  }
  // No subcommand is chosen before the parse, so a filter that accepts everything is needed to
  // reach all the defined ones.
  for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) onceEach(*sub);
}

// "--script --fast" gives the script the name "--fast"; a value meant to start
// with two dashes is far rarer than a forgotten one.
std::string optionLikeValue(CLI::App& app) {
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& value : option->results()) {
      // A single dash passes, so a negative number such as -5 remains a possible value.
      if (value.rfind("--", 0) == 0) return option->get_name() + ": expected a value, got the option '" + value + "'";
    }
  }
  // Without a filter this lists just the subcommands the user gave, the ones that can hold values.
  for (CLI::App* sub : app.get_subcommands()) {
    if (std::string error = optionLikeValue(*sub); !error.empty()) return error;
  }
  return "";
}

int digitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string parseInteger(std::string_view text, long long lo, long long hi, long long& out) {
  const std::string shown(text);
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.remove_prefix(1);
  // Hex takes no sign and needs a digit after the prefix: "0x1F" gives 31, while "-0x1F" and a
  // bare "0x" fail at the x.
  const bool hex = !negative && digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
  if (hex) digits.remove_prefix(2);
  if (digits.empty()) return "'" + shown + "' is not a number";
  const unsigned long long base = hex ? 16 : 10;
  const unsigned long long limit = 1ull << 62;  // past every range we take
  unsigned long long magnitude = 0;
  for (char c : digits) {
    const int d = digitValue(c, hex);
    if (d < 0) return "'" + shown + "' is not a number";
    if (magnitude < limit) magnitude = magnitude * base + static_cast<unsigned long long>(d);
  }
  const std::string range = " is out of range " + std::to_string(lo) + "-" + std::to_string(hi);
  if (magnitude >= limit) return shown + range;
  const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  if (value < lo || value > hi) return shown + range;
  out = value;
  return "";
}

CLI::Validator Integer(long long lo, long long hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) {
        long long value = 0;
        std::string error = parseInteger(text, lo, hi, value);
        // CLI11 converts the rewritten text, so "0x1F" reaches it as "31" and "007" as "7".
        if (error.empty()) text = std::to_string(value);
        return error;
      },
      std::to_string(lo) + "-" + std::to_string(hi));
}

CLI::Validator OneOf(std::vector<std::string> words) {
  std::string list;
  for (size_t i = 0; i < words.size(); ++i) list += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  return CLI::Validator(
      [words, list](std::string& text) {
        for (const std::string& word : words)
          if (text == word) return std::string();
        return "expected " + list + ", got '" + text + "'";
      },
      "{" + CLI::detail::join(words) + "}");
}

CLI::Validator NonEmpty() {
  return CLI::Validator([](std::string& text) { return text.empty() ? std::string("needs a non-empty value") : std::string(); },
                        "");
}

std::string printable(std::string_view text) {
  std::string out;
  // unsigned char keeps bytes from 0x80 up positive, so they print as two hex digits: a line break
  // becomes \x0a, the byte 0xe9 becomes \xe9.
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  return out;
}

Parsed parse(CLI::App& app, int argc, const char* const* argv, std::string& message) {
  onceEach(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Not passed through printable(), which would turn the help's line breaks into \x0a.
    message = app.help();
    return Parsed::Help;
  } catch (const CLI::CallForAllHelp&) {
    message = app.help("", CLI::AppFormatMode::All);
    return Parsed::Help;
  } catch (const CLI::ExtrasError& e) {
    // The argument true gathers leftovers from subcommands too; the first one decides the wording,
    // so --fats gives "unknown option '--fats'".
    const std::vector<std::string> rest = app.remaining(true);
    const std::string first = rest.empty() ? "" : rest.front();
    message = first.empty() ? e.what() : (first[0] == '-' ? "unknown option '" : "unexpected argument '") + first + "'";
    message = printable(message);
    return Parsed::Error;
  } catch (const CLI::ParseError& e) {
    message = e.what();
    // CLI11 counts a repeated option as surplus values.
    if (const size_t at = message.find("At Most 1 required but received"); at != std::string::npos)
      message = message.substr(0, at) + "given more than once";
    message = printable(message);
    return Parsed::Error;
  }
  // Values exist only after a parse; one that looks like an option turns success into Error, and
  // otherwise message ends up empty.
  message = printable(optionLikeValue(app));
  return message.empty() ? Parsed::Ok : Parsed::Error;
}

}  // namespace bg::cli
