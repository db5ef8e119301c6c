/*
 * Helpers for reading JSON data files and reporting what is wrong with them. A reader parses the
 * file, walks the values while extending a path with member and element, and adds each mistake to
 * a Problems list that is joined into one message at the end. Problems found in the content are
 * collected, while an unreadable or malformed file ends the read with a single error.
 */
#include "engine/anim/JsonProblems.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace engine::anim_detail {

void Problems::add(std::string_view where, std::string_view what) {
    std::string line;
    if (!where.empty()) {
        line.append(where).append(": ");
    }
    line.append(what);
    list_.push_back(std::move(line));
}

std::string Problems::joined() const {
    std::string out;
    for (const auto& p : list_) {
        if (!out.empty()) {
            out += "; ";
        }
        out += p;
    }
    return out;
}

std::string describe(const Json& value) {
    constexpr size_t kLongest = 40;
    std::string text = value.dump();
    // A text of 41 bytes or more is cut to 37 plus the three dots, so the result is at most 40
    // bytes.
    if (text.size() > kLongest) {
        text.resize(kLongest - 3);
        text += "...";
    }
    return text;
}

std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string member(std::string_view where, std::string_view key) {
    std::string out(where);
    if (!out.empty()) {
        out += '.';
    }
    out.append(key);
    return out;
}

std::string element(std::string_view where, size_t index) {
    return std::string(where) + "[" + std::to_string(index) + "]";
}

void rejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                       std::string_view where, Problems& problems) {
    for (const auto& [key, value] : object.items()) {
        // Each unknown key is reported separately and the loop goes on, so one pass finds them
        // all.
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            problems.add(where, "unknown key \"" + key + "\"");
        }
    }
}

std::optional<Json> readJsonFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // e.byte is the 1-based offset of the character the parser stopped at.
        size_t line = 1;
        size_t column = 1;
        const size_t stop = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        for (size_t i = 0; i < stop; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error = "not valid JSON (line " + std::to_string(line) + ", column " +
                std::to_string(column) + ")";
        return std::nullopt;
    }
}

} // namespace engine::anim_detail
