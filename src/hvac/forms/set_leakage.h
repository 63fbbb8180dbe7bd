#pragma once
// "Läckage": the drawing's list of leakage descriptions, edited in a working copy and written back with
// "Spara" or OK after every description has been checked. Deleting a description moves the
// constructions' references with the list; a reference to the deleted one goes to the first.
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/leakage_list.h"
#include "platform/qt/form.h"

#include <functional>
#include <memory>

namespace Ui {
class SetLeakage;
}

namespace qel {

class Language;
class QELArchFile;

class SetLeakage : public plat::Form {
    Q_OBJECT
public:
    // changed runs after every accepted write (the project is then marked changed); ask answers the
    // deletion's question (yes: true).
    // resultsStale runs at every store, also when the check refuses: the results shown no longer match.
    // The values are read and shown with services.
    SetLeakage(QELArchFile &drawing, int shown, const Language &language, Services services,
               RequiredFunction<void()> resultsStale, RequiredFunction<void()> changed,
               RequiredFunction<bool(const std::string &)> ask, QWidget *owner = nullptr);
    ~SetLeakage() override;

    void DataLista_Click();
    void AddFasade_Click();
    void DelFasade_Click();
    // false when a description is not valid: then nothing is written and the box says which.
    bool StorIt_Click();
    void store_Click();
    void Cancel_Click();
    // The diagram of the shown description from the two value boxes; the error text while they are no
    // leakage law.
    void DrawLeakage();

    LeakageListCopy &copy() { return copy_; }

private:
    void fillList();
    void showEntry();

    QELArchFile &drawing_;
    Services services_;
    LeakageListCopy copy_;
    RequiredFunction<void()> changed_;
    RequiredFunction<void()> resultsStale_;
    RequiredFunction<bool(const std::string &)> ask_;
    bool filling_ = false;
    std::unique_ptr<Ui::SetLeakage> ui_;
};

} // namespace qel
