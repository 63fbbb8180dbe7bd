#pragma once
// "Addera en brukstid": a lifetime class (years and colour) added to the analysis window's working copy
// from the measure editor, which then lists it and gives it to the measure.
#include "common/services.h"
#include "platform/qt/form.h"

#include <QColor>
#include <QPointer>

#include <memory>

namespace Ui {
class TotalAnalysAddBrukstid;
}

namespace qel {

class TotalAnalysAtgard;

class TotalAnalysAddBrukstid : public plat::Form {
    Q_OBJECT
public:
    explicit TotalAnalysAddBrukstid(TotalAnalysAtgard &editor, QWidget *parent = nullptr);
    ~TotalAnalysAddBrukstid() override;

    void setColour(const QColor &c);
    void setYears(const QString &text);
    // False (with a message, the window open) when the years are no number, already a class, or the
    // classes are full.
    bool ok_Click();

private:
    std::unique_ptr<Ui::TotalAnalysAddBrukstid> ui_;
    QPointer<TotalAnalysAtgard> editor_;
    Services services_; // the editor's, kept should the editor close first
    QColor colour_{Qt::red};
};

TotalAnalysAddBrukstid &showTotalAnalysAddBrukstid(TotalAnalysAtgard &editor);

} // namespace qel
