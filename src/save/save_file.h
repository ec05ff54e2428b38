#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace save {

class SqlConnection;

// The five save files in the data folder, each with a template of the same name in the
// shipped assets.
enum class SaveFileId { Main, SpecialEvent, Bonus, WindowStack, Legacy };

// File handling shared by the save classes: names and places, the first-use copy of a
// template, the replace operations and one table operation on its own connection.
class SaveFile final {
public:
    static const char* fileName(SaveFileId id);
    // The data folder, a "/" and the file name.
    static std::filesystem::path savedPath(SaveFileId id);
    static std::filesystem::path templatePath(const std::string& templateName);
    // The connection text of an operation on the file ("URI=file:" and the saved path).
    static std::string connectionText(SaveFileId id);

    // Copies the template when the saved file is missing (or empty). False, with a log
    // line, when the template is missing or cannot be copied.
    static bool ensure(SaveFileId id);
    // Replaces (or creates) the saved file from a template, through a temporary file
    // renamed into place. False, with a log line, when it cannot; the old file then stays.
    static bool replaceFrom(SaveFileId id, const std::string& templateName);
    // Replaces it only when a saved file exists; true when nothing needed doing.
    static bool replaceIfPresent(SaveFileId id, const std::string& templateName);

    // One table operation: makes sure the file exists, opens a connection, runs `body` on
    // it and closes it on every path. A file SQLite reports as no database or corrupt is
    // moved aside (never deleted), replaced by a fresh copy of its template and the
    // operation retried once. Any other failure throws SqlError. `r_connText` is the
    // access class's last connection text.
    static void run(SaveFileId id, std::string& r_connText, const std::function<void(SqlConnection&)>& body);

    // Renames a damaged saved file to "<name>.damaged-<UTC date and time>"; returns the
    // new path (empty, logged, when the rename failed).
    static std::filesystem::path moveAside(SaveFileId id, const std::string& reason);
};

}  // namespace save
