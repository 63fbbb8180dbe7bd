#include "settings/versions.h"

#include "platform/vb.h"

#include <algorithm>

namespace qel {

namespace {

constexpr std::string_view kYearMark = "¤¤¤¤";
constexpr std::array<int32_t, 6> kYears = {0, 2007, 2010, 2012, 2013, 0};

std::string withYear(std::string text, const std::string &year) {
    for (size_t at = text.find(kYearMark); at != std::string::npos;
         at = text.find(kYearMark, at + year.size()))
        text.replace(at, kYearMark.size(), year);
    return text;
}

bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// "STANDARD" in the table stands for the key's unnamed value.
std::string storeValueName(const std::string &name) {
    return name == "STANDARD" ? std::string() : name;
}

std::array<QEL_Enviroment_part, QEL_Enviroment::kRows> templateRows() {
    using E = QEL_Enviroment;
    const int32_t CR = E::HKEY_CLASSES_ROOT, CU = E::HKEY_CURRENT_USER, LM = E::HKEY_LOCAL_MACHINE;
    const std::string q = "\"";
    const std::string exe = "C:\\Program Files\\QEL ¤¤¤¤\\QEL_¤¤¤¤.EXE";
    const std::string open = exe + " %1";
    const std::string explorer = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\";
    const std::string fileExts = explorer + "FileExts\\.qel\\";
    const std::string uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Qel_¤¤¤¤";
    const std::string appOpen = "SOFTWARE\\Classes\\Applications\\QEL_¤¤¤¤.EXE\\shell\\open\\command";
    return {{
        {CR, ".QEL", "STANDARD", "QEL_¤¤¤¤", E::REG_SZ},
        {CR, "Applications\\QEL_¤¤¤¤.EXE\\shell\\open\\command", "STANDARD", open, E::REG_SZ},
        {CR, "QEL_¤¤¤¤", "STANDARD", "QEL_¤¤¤¤ Program", E::REG_SZ},
        {CR, "QEL_¤¤¤¤\\DefaultIcon", "STANDARD", "C:\\Program Files\\QEL ¤¤¤¤\\QEL.ICO", E::REG_SZ},
        {CR, "QEL_¤¤¤¤\\shell\\open\\command", "STANDARD", open, E::REG_SZ},
        {CR, "Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache", exe, "QEL_¤¤¤¤.EXE", E::REG_SZ},
        {CU, "Software\\Kelvaro\\QEL_¤¤¤¤", "ALL", "ALL", E::REG_SZ},
        {CU, "Software\\Classes\\Applications\\Qel_¤¤¤¤.exe\\shell\\open\\command", "ALL",
         q + "C:\\Program Files\\QEL ¤¤¤¤\\Qel_¤¤¤¤.exe" + q + " " + q + "%1" + q, E::REG_SZ},
        {CU, "Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache", exe,
         "QEL_¤¤¤¤.EXE", E::REG_SZ},
        {CU, explorer + "ComDlg32\\OpenSavePidlMRU\\qel", "ALL", "FETCH", E::REG_SZ},
        {CU, fileExts + "OpenWithList", "CHAR_FOR_EACH_VERSION", "Qel_¤¤¤¤.exe", E::REG_SZ},
        {CU, fileExts + "OpenWithList", "MRUList", "ALL_OF(11)", E::REG_SZ},
        {CU, fileExts + "OpenWithProgids", "Qel_¤¤¤¤", "", E::REG_NONE},
        {CU, fileExts + "UserChoice", "Progid", "Applications\\qel_¤¤¤¤.exe", E::REG_NONE},
        {CU, explorer + "MenuOrder\\Favorites\\QEL", "Order", "FETCH", E::REG_BINARY},
        {CU, explorer + "RecentDocs\\.qel", "DIGIT_FOR_ALL_ITEM", "FETCH", E::REG_BINARY},
        {CU, explorer + "RecentDocs\\.qel", "MRUListEx", "FETCH", E::REG_BINARY},
        {CU, "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS", "qel",
         q + q + "C:\\Program Files\\QEL ¤¤¤¤\\Qel_¤¤¤¤.exe" + q + "   ^.qel" + q, E::REG_SZ},
        {LM, "SOFTWARE\\Kelvaro\\QEL_¤¤¤¤\\FirstDate", "STANDARD", "DATE", E::REG_SZ},
        {LM, "SOFTWARE\\Kelvaro\\QEL_¤¤¤¤\\GlobDontUseReg", "STANDARD", "", E::REG_SZ},
        {LM, "SOFTWARE\\Kelvaro\\QEL_¤¤¤¤\\Savearea", "STANDARD", "C:\\Program Files\\QEL ¤¤¤¤\\", E::REG_SZ},
        {LM, "SOFTWARE\\Classes\\.qel", "STANDARD", "QEL_¤¤¤¤", E::REG_SZ},
        {LM, appOpen, "STANDARD", open, E::REG_SZ},
        {LM, "SOFTWARE\\Classes\\QEL_¤¤¤¤\\DefaultIcon", "STANDARD", exe, E::REG_SZ},
        {LM, appOpen, "STANDARD", open, E::REG_SZ},
        {LM, "SOFTWARE\\Classes\\QEL_¤¤¤¤\\shell", "STANDARD", "open", E::REG_SZ},
        {LM, "SOFTWARE\\Classes\\QEL_¤¤¤¤\\shell\\open\\command", "STANDARD", open, E::REG_SZ},
        {LM, "SOFTWARE\\Microsoft\\Tracing\\Qel_¤¤¤¤ 1 8_RASAPI32", "ALL", "FETCH", E::REG_SZ},
        {LM, "SOFTWARE\\Microsoft\\Tracing\\Qel_¤¤¤¤ 1 8_RASMANCS", "ALL", "FETCH", E::REG_SZ},
        {LM, "SOFTWARE\\Microsoft\\Tracing\\qel_¤¤¤¤_RASAPI32", "ALL", "FETCH", E::REG_SZ},
        {LM, "SOFTWARE\\Microsoft\\Tracing\\qel_¤¤¤¤_RASMANCS", "ALL", "FETCH", E::REG_SZ},
        {LM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel_¤¤¤¤.exe", "STANDARD",
         "c:\\Program Files\\qel ¤¤¤¤\\QEL_¤¤¤¤.EXE", E::REG_SZ},
        {LM, uninstall, "DisplayName", "Qel_¤¤¤¤", E::REG_SZ},
        {LM, uninstall, "EstimatedSize", "FETCH", E::REG_DWORD},
        // The uninstall command is the installation's own; the program never writes it.
        {LM, uninstall, "UninstallString", "FETCH", E::REG_SZ},
    }};
}

} // namespace

QEL_Enviroment::QEL_Enviroment(plat::RegistryStore &store, Prompt *prompt)
    : store_(store), prompt_(prompt), rows_(templateRows()) {
    GETUSERID();
}

std::string QEL_Enviroment::storeKey(int32_t root, const std::string &path) {
    std::string rootName;
    switch (root) {
    case HKEY_CLASSES_ROOT:
        rootName = "HKEY_CLASSES_ROOT";
        break;
    case HKEY_CURRENT_USER:
        rootName = "HKEY_CURRENT_USER";
        break;
    case HKEY_LOCAL_MACHINE:
        rootName = "HKEY_LOCAL_MACHINE";
        break;
    default:
        return {};
    }
    return path.empty() ? rootName : rootName + "\\" + path;
}

int32_t QEL_Enviroment::YearText(int index) const {
    if (index < 0 || index >= static_cast<int>(kYears.size()))
        throw vb::SubscriptOutOfRange();
    return kYears[index];
}

bool QEL_Enviroment::ProgramVersionExist(int year) const {
    for (int i = 0; i < kVersions; ++i)
        if (kYears[i + 1] == year)
            return present_[i];
    return false;
}

bool QEL_Enviroment::rowPresent(const QEL_Enviroment_part &row, const std::string &year) const {
    const std::string key = storeKey(row.key, withYear(row.Path, year));
    if (key.empty() || !store_.keyExists(key))
        return false;
    if (contains(withYear(row.Path, year), year))
        return true;
    const std::string name = withYear(row.Name, year);
    return contains(name, year) && store_.value(key, storeValueName(name)).has_value();
}

bool QEL_Enviroment::CheckIfOneVesionExist(int32_t year) const {
    const std::string y = std::to_string(year);
    return std::any_of(rows_.begin(), rows_.end(), [&](const auto &row) { return rowPresent(row, y); });
}

void QEL_Enviroment::CheckIfAllVesionExist() {
    for (int i = 0; i < kVersions; ++i)
        present_[i] = CheckIfOneVesionExist(kYears[i + 1]);
}

bool QEL_Enviroment::ProgramVersionDelete(int yearIndex, int /*replacementIndex*/) {
    const std::string y = std::to_string(YearText(yearIndex));
    bool result = true;
    for (const QEL_Enviroment_part &row : rows_) {
        if (!rowPresent(row, y))
            continue;
        const std::string path = withYear(row.Path, y);
        if (contains(path, y)) {
            if (!DeleteAKeyAndSUBKeys(row.key, path))
                result = false;
        } else if (!store_.deleteValue(storeKey(row.key, path), storeValueName(withYear(row.Name, y)))) {
            result = false;
        }
    }
    return result;
}

bool QEL_Enviroment::Kelvaro_Delete() {
    return DeleteAKeyAndSUBKeys(HKEY_CURRENT_USER, "Software\\Kelvaro");
}

bool QEL_Enviroment::DeleteAKeyAndSUBKeys(int32_t root, const std::string &keyPath) {
    const std::string key = storeKey(root, keyPath);
    // An empty path would name the whole root; that is never ours to delete.
    if (key.empty() || keyPath.empty() || !store_.keyExists(key)) {
        if (prompt_)
            prompt_->messageBox("Error opening key '" + keyPath + "'", MsgButtons::OK);
        return false;
    }
    return static_cast<bool>(store_.deleteKeyTree(key));
}

RegistryData QEL_Enviroment::GetRegistryValue(int32_t root, const std::string &keyPath,
                                              const std::string &valueName,
                                              std::optional<RegistryData> defaultValue) const {
    RegistryData result = defaultValue.value_or(RegistryData{});
    const std::string key = storeKey(root, keyPath);
    if (key.empty())
        return result;
    const std::optional<plat::RegValue> v = store_.value(key, valueName);
    if (!v)
        return result;
    switch (v->type) {
    case plat::RegType::String:
        return v->text;
    case plat::RegType::Number:
        return v->number;
    case plat::RegType::None:
        break;
    }
    return result;
}

std::string QEL_Enviroment::associatedYear() const {
    const QEL_Enviroment_part &ext = row(18);
    std::string text;
    const RegistryData v = GetRegistryValue(ext.key, ext.Path, ext.Name);
    if (const auto *s = std::get_if<std::string>(&v))
        text = *s;
    else if (const auto *n = std::get_if<int32_t>(&v))
        text = std::to_string(*n);
    std::erase_if(text, [](char c) { return c == '"' || c == ' '; });
    std::string year;
    for (int i = 1; i <= kVersions; ++i)
        if (contains(text, std::to_string(kYears[i])))
            year = std::to_string(kYears[i]);
    return year;
}

std::string QEL_Enviroment::Standard_Icon() {
    iconPath_ = withYear(row(4).Value, associatedYear());
    return iconPath_;
}

void QEL_Enviroment::Standard_Icon(const std::string &text) {
    iconPath_ = text;
    const QEL_Enviroment_part &icon = row(4);
    const std::string key = storeKey(icon.key, withYear(icon.Path, associatedYear()));
    // Failures are not reported, as on the original.
    (void)store_.writeString(key, storeValueName(icon.Name), text);
}

} // namespace qel
