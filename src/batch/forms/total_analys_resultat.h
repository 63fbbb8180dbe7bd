#pragma once
// "Resultat av totalanalys": the diagrams and tables of the last automatic analysis, read once when the
// window opens; "Skriv ut" prints the chosen diagram and the tables through the hidden print layout.
#include "batch/analysis_figures.h"
#include "batch/analysis_result_tables.h"
#include "common/number_locale.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"

#include <QString>

#include <memory>
#include <string>

namespace Ui {
class TotalAnalysResultat;
class TotalAnalysResultatPrint;
} // namespace Ui

class QTableWidget;

namespace qel {

class TotalAnalysClass;
struct BatchWindowsState;

// What the result windows are given: their own copy of the analysis, the measures' names and investments,
// the number format and where a printout's PDF goes.
struct AnalysisResultContext {
    Services services; // tells a missing analysis
    BatchWindowsState &windows; // where the window is kept
    std::shared_ptr<const TotalAnalysClass> analysis;
    MeasureTerms terms;
    NumberFormat format;
    plat::PrintOutput print{}; // where the printout goes, and the user told so
};

// Diagram type 1 energy before/after, 2 running cost before/after, 3 the analysis diagram, drawn into box
// with every bound divided by scale; nothing before the analysis has positions.
void drawAnalysisDiagram(plat::PictureBox &box, int type, const AnalysisResultContext &c, float scale);

class TotalAnalysResultat : public plat::Form {
    Q_OBJECT
public:
    explicit TotalAnalysResultat(AnalysisResultContext context, QWidget *parent = nullptr);
    ~TotalAnalysResultat() override;

    const AnalysisResultTables &tables() const { return tables_; }
    QTableWidget *upper() const;
    QTableWidget *lower() const;
    // The shown tab's diagram and the tables as a landscape PDF; its path, or empty when it failed (the
    // user is told).
    QString Print_Click();
    void setTab(int tab);

private:
    void Form_Load();

    std::unique_ptr<Ui::TotalAnalysResultat> ui_;
    AnalysisResultContext ctx_;
    AnalysisResultTables tables_;
};

// The print layout: the tables, one diagram and the group notes, never shown.
class TotalAnalysResultatPrint : public plat::Form {
    Q_OBJECT
public:
    explicit TotalAnalysResultatPrint(const AnalysisResultContext &context, QWidget *parent = nullptr);
    ~TotalAnalysResultatPrint() override;

    // 1 energy before/after, 2 running cost before/after, 3 the analysis diagram; any other draws nothing.
    int TypeOfDiagram = 0;
    void DrawDiagram(float printScale);
    void ShowDiss(bool show);
    const AnalysisResultTables &tables() const { return tables_; }
    QStringList notes(int list) const;
    bool lowerShown() const;

private:
    std::unique_ptr<Ui::TotalAnalysResultatPrint> ui_;
    const AnalysisResultContext &ctx_;
    AnalysisResultTables tables_;
    int FirstListLimit = 12;
};

// Shows the window afresh over the analysis given.
TotalAnalysResultat &showTotalAnalysResultat(AnalysisResultContext context);

} // namespace qel
