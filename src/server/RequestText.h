#pragma once
// The text of a request as the server reads it: the target split into path and query, the query
// decoded into parameters, and any field escaped and cut before it goes into a log line.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace leaderboard {

class RequestText {
  public:
    // Decoded query parameters (several values per key are kept, for the duplicate check).
    using Query = std::multimap<std::string, std::string>;

    // The path of a request target ("/" for "/?f=t3"), percent-decoded; "" when it is not
    // a plain absolute path (no scheme, no fragment).
    static std::string Path(std::string_view target);
    // The query of a request target (the text after the first "?"), "" when there is none.
    static std::string_view QueryOf(std::string_view target);
    // Splits "k=v&k2=v2" at "&", decodes %XX and "+" in keys and values; a part without "=" is a
    // key with an empty value, empty parts are skipped. A "%" not followed by two hexadecimal
    // digits stays as it is.
    static Query ParseQuery(std::string_view query);
    // Decodes %XX escapes (and "+" as a space when `plusIsSpace`).
    static std::string Decode(std::string_view text, bool plusIsSpace);
    // The field as it may appear in a log line: printable ASCII only (other bytes as \xNN, a
    // backslash as \\), at most `maxBytes` bytes of the original, "..." when cut, "-" when empty.
    static std::string ForLog(std::string_view field, size_t maxBytes);
};

}  // namespace leaderboard
