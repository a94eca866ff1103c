#include "worksheet/options.hpp"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace worksheet {
namespace {

enum LongOnly : int {
    all_option = 256,
    random_option,
    title_option,
    version_option,
    brief_option,
    zeros_option,
    extrema_option,
    inflections_option,
};

std::optional<std::uint64_t> parse_unsigned(std::string_view text) {
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::string quoted(std::string_view text) { return "\u201E" + std::string(text) + "\u201C"; }

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
    // getopt takes writable C strings, and may reorder them.
    std::vector<std::string> words = arguments;
    std::vector<char*> pointers(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), pointers.begin(),
                   [](std::string& word) { return word.data(); });
    const int argc = static_cast<int>(words.size());
    char** const argv = pointers.data();
    static const option long_options[] = {
        {"anzahl", required_argument, nullptr, 'n'},
        {"alle", no_argument, nullptr, all_option},
        {"zufall", optional_argument, nullptr, random_option},
        {"ausgabe", required_argument, nullptr, 'o'},
        {"titel", required_argument, nullptr, title_option},
        {"hilfe", no_argument, nullptr, 'h'},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, version_option},
        {"kurz", no_argument, nullptr, brief_option},
        {"nullstellen", required_argument, nullptr, zeros_option},
        {"extrempunkte", required_argument, nullptr, extrema_option},
        {"wendepunkte", required_argument, nullptr, inflections_option},
        {nullptr, 0, nullptr, 0},
    };
    CommandLine line;
    Options& o = line.options;
    opterr = 0;  // the messages below are German
    optind = 0;  // a fresh scan, also when called again
    for (;;) {
        const int option = getopt_long(argc, argv, ":n:o:h", long_options, nullptr);
        if (option == -1) {
            break;
        }
        // The option getopt stopped at, as it was written.
        const auto offending = [&] {
            const std::string written = optind > 0 && optind <= argc ? argv[optind - 1] : "";
            if (written.starts_with("--") && (option == ':' || optopt == 0)) {
                return written.substr(0, written.find('='));
            }
            std::string short_option = "-";
            short_option += static_cast<char>(optopt);
            return short_option;
        };
        switch (option) {
            case 'n': {
                const std::optional<std::uint64_t> count = parse_unsigned(optarg);
                if (!count || *count == 0) {
                    line.error = "ung\u00FCltige Anzahl " + quoted(optarg) +
                                 ": erwartet wird eine ganze Zahl ab 1";
                    return line;
                }
                o.count = *count;
                o.count_given = true;
                break;
            }
            case all_option:
                o.all = true;
                break;
            case random_option:
                o.random = true;
                if (optarg != nullptr) {
                    o.seed = parse_unsigned(optarg);
                    if (!o.seed) {
                        line.error = "ung\u00FCltiger Startwert " + quoted(optarg) +
                                     ": erwartet wird eine ganze Zahl ab 0";
                        return line;
                    }
                }
                break;
            case 'o':
                o.output = optarg;
                break;
            case title_option:
                o.title = optarg;
                break;
            case 'h':
                o.help = true;
                break;
            case version_option:
                o.version = true;
                break;
            case brief_option:
                o.brief = true;
                break;
            case zeros_option:
            case extrema_option:
            case inflections_option: {
                // At most 3 zeros, 3 extreme and 2 inflection points exist;
                // a larger count is allowed and simply matches nothing.
                const std::optional<std::uint64_t> count = parse_unsigned(optarg);
                if (!count || *count > 1000) {
                    line.error = "ung\u00FCltige Anzahl " + quoted(optarg) + " f\u00FCr " +
                                 quoted(offending()) + ": erwartet wird eine ganze Zahl ab 0";
                    return line;
                }
                std::optional<int>& field = option == zeros_option     ? o.zeros
                                            : option == extrema_option ? o.extrema
                                                                       : o.inflections;
                field = static_cast<int>(*count);
                break;
            }
            case ':':
                line.error = "die Option " + quoted(offending()) + " braucht einen Wert";
                return line;
            default:
                line.error = "unbekannte Option " + quoted(offending());
                return line;
        }
    }
    for (int i = optind; i < argc; ++i) {
        o.inputs.emplace_back(argv[i]);
    }
    if (o.all && o.count_given) {
        line.error = "--alle und --anzahl schlie\u00DFen einander aus";
    }
    return line;
}

}  // namespace worksheet
