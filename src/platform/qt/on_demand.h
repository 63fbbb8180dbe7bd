#pragma once
// What only a command needs and costs a lot to load (the workbook writer, the word-processor templates,
// the web, and the libraries under them) is in a module beside the program, loaded at the first such
// command, so the start loads none of it. The program and its module are built together.
#include "common/sheet_cells.h"
#include "platform/qt/xlsx_writer.h"
#include "printing/report_document.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QObject;

namespace plat {

// What a web fetch brought.
struct WebAnswer {
    bool answered = false; // the server gave a status
    int status = 0;
    bool failed = false; // the transfer failed or was cut off
    std::string body;
};

class OnDemand {
public:
    virtual XlsxResult writeXlsx(const std::string &target, const qel::SheetCells &sheet) const = 0;
    // Nothing, with a message for the user in error, when the template is missing or damaged.
    virtual std::unique_ptr<qel::ReportDocument> openDocx(const std::string &templateFile, std::size_t maxBytes,
                                                          std::string &error) const = 0;
    // Fetches url in the background; answered is called once, from the event loop, unless owner ends first.
    // A transfer that takes longer than timeoutMs or brings more than limit bytes fails.
    virtual void get(QObject &owner, const std::string &url, int timeoutMs, std::size_t limit,
                     std::function<void(const WebAnswer &)> answered) const = 0;

protected:
    ~OnDemand() = default;
};

// The module's one entry: its services when it was built with the program's interface version, else null.
inline constexpr int kOnDemandVersion = 1;
inline constexpr const char *kOnDemandEntry = "qelOnDemand";
inline constexpr const char *kOnDemandFileName = "libqelondemand.so";
using OnDemandEntry = const OnDemand *(*)(int version);

// The module in folder (by default the program's own); null with the reason for the user in why when it
// cannot be loaded.
const OnDemand *onDemand(const std::filesystem::path &folder, std::string &why);
const OnDemand *onDemand(std::string &why);

} // namespace plat
