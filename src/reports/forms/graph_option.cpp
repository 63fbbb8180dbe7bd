/*
 * Runs the diagram editor's window around two objects, graph_ and legend_, which hold the diagram
 * being edited. A user's change arrives through a control's signal, is written into graph_, and
 * draw then paints the chart from both objects. The way back is showSettings, which writes the
 * whole diagram into the controls after a new or loaded one has replaced them. The lists of the
 * chosen series and file entry go through a GraphEditor: lists prepares it, a View call on graph_
 * fills it under the guard of view, and showSerie or showFile copies it to the controls. Moving
 * the chart itself writes its place back into graph_, but as a rule only while ChartOption is 1.
 */
#include "reports/forms/graph_option.h"

#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "platform/folders.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/report_chart_drawing.h"
#include "platform/vb.h"
#include "reports/chart_record_text.h"
#include "reports/diagram_file.h"
#include "reports/report_generation.h"
#include "ui_graph_option.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QMouseEvent>

namespace qel {

namespace fs = std::filesystem;

namespace {

// Handlers that keep a series number in a local named s hide the converter s, which is why they
// convert text with toStdString or through fileText.
constexpr auto q = plat::toQString;
constexpr auto s = plat::toStdString;

} // namespace

// setupUi creates the widgets, so the arrays, the numeric boxes and the connections can only be
// set up after it. The arrays give the numbered controls an index, and the connections rely on
// signals that only the user's actions raise. showSettings comes last because it writes to nearly
// all of these controls and draws.
GraphOption::GraphOption(GraphOptionHost host, QWidget *parent)
    : plat::Form(QStringLiteral("GraphOption"), parent), ui_(std::make_unique<Ui::GraphOption>()),
      host_(std::move(host)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::GraphOption &u = *ui_;
    // Ordered by column, ten rows to each: PreView finds row r of column c at r + 10 * c, so MT_13
    // is row 3 of column 1. Changing this order would scramble the table.
    MT_ = {u.MT_0,  u.MT_1,  u.MT_2,  u.MT_3,  u.MT_4,  u.MT_5,  u.MT_6,  u.MT_7,  u.MT_8,  u.MT_9,
           u.MT_10, u.MT_11, u.MT_12, u.MT_13, u.MT_14, u.MT_15, u.MT_16, u.MT_17, u.MT_18, u.MT_19,
           u.MT_20, u.MT_21, u.MT_22, u.MT_23, u.MT_24, u.MT_25, u.MT_26, u.MT_27, u.MT_28, u.MT_29,
           u.MT_30, u.MT_31, u.MT_32, u.MT_33, u.MT_34, u.MT_35, u.MT_36, u.MT_37, u.MT_38, u.MT_39,
           u.MT_40, u.MT_41, u.MT_42, u.MT_43, u.MT_44, u.MT_45, u.MT_46, u.MT_47, u.MT_48, u.MT_49,
           u.MT_50, u.MT_51, u.MT_52, u.MT_53, u.MT_54, u.MT_55, u.MT_56, u.MT_57, u.MT_58, u.MT_59};
    lt_ = {u.lt_0, u.lt_1, u.lt_2, u.lt_3, u.lt_4, u.lt_5, u.lt_6, u.lt_7, u.lt_8, u.lt_9};
    ltc_ = {u.ltc_0, u.ltc_1, u.ltc_2, u.ltc_3, u.ltc_4, u.ltc_5, u.ltc_6, u.ltc_7, u.ltc_8, u.ltc_9};
    size_ = {u.PictureboxSize_0, u.PictureboxSize_1, u.PictureboxSize_2, u.PictureboxSize_3};
    scale_ = {u.PictureBoxScale_0, u.PictureBoxScale_1, u.PictureBoxScale_2, u.PictureBoxScale_3};
    NumericBoxes &boxes = numericBoxes(*this, host_.services);
    boxes.number(u.SerieCount, boxRange("SerieCount", 0, 64), u.SerieCountLabel);
    boxes.number(u.FileCount, boxRange("FileCount", 0, 20), u.FileCountLabel);
    const QLabel *sizeLabels[] = {u.PictureboxSizeLabel_0, u.PictureboxSizeLabel_1, u.PictureboxSizeLabel_2,
                                  u.PictureboxSizeLabel_3};
    const QLabel *scaleLabels[] = {u.PictureBoxScaleLabel_0, u.PictureBoxScaleLabel_1,
                                   u.PictureBoxScaleLabel_2, u.PictureBoxScaleLabel_3};
    // An edit in one of the four boxes passes on all four values, since SetSize and SetScale take
    // the rectangle as a whole.
    for (std::size_t i = 0; i < 4; ++i) {
        boxes.number(size_[i], boxRange("PictureboxSize", -1e7, 1e7, "twips"), sizeLabels[i]);
        boxes.number(scale_[i], boxRange("PictureBoxScale", -1e7, 1e7, "twips"), scaleLabels[i]);
        // Either decimal sign is read: "1234,5" keeps its decimals.
        connect(size_[i], &QLineEdit::textEdited, this, [this] {
            graph_.SetSize(
                NumValue(s(size_[0]->text()), host_.services), NumValue(s(size_[1]->text()), host_.services),
                NumValue(s(size_[2]->text()), host_.services), NumValue(s(size_[3]->text()), host_.services));
            draw();
        });
        connect(scale_[i], &QLineEdit::textEdited, this, [this] {
            graph_.SetScale(NumValue(s(scale_[0]->text()), host_.services),
                            NumValue(s(scale_[1]->text()), host_.services),
                            NumValue(s(scale_[2]->text()), host_.services),
                            NumValue(s(scale_[3]->text()), host_.services));
            draw();
        });
    }
    axis_ = {{{u.Axis1_0, u.Axis1_1, u.Axis1_2, u.Axis1_3}, {u.Axis2_0, u.Axis2_1, u.Axis2_2, u.Axis2_3}}};
    axisAuto_ = {{{u.Axis1Auto_0, u.Axis1Auto_1, u.Axis1Auto_2, u.Axis1Auto_3},
                  {u.Axis2Auto_0, u.Axis2Auto_1, u.Axis2Auto_2, u.Axis2Auto_3}}};
    const QLabel *axisLabels[2][4] = {{u.Axis1Label_0, u.Axis1Label_1, u.Axis1Label_2, u.Axis1Label_3},
                                      {u.Axis2Label_0, u.Axis2Label_1, u.Axis2Label_2, u.Axis2Label_3}};
    // The handlers run long after these loops have ended, so they capture n and i by value. Axis n
    // counts from 1 and the arrays from 0, hence n - 1.
    for (int n = 1; n <= 2; ++n)
        for (std::size_t i = 0; i < 4; ++i) {
            boxes.number(axis_[n - 1][i], boxRange("Axis", -1e30, 1e30), axisLabels[n - 1][i]);
            // A typed value is the axis's own: its "Auto" goes.
            connect(axis_[n - 1][i], &QLineEdit::textEdited, this, [this, n, i] {
                axisAuto_[n - 1][i]->setChecked(false);
                axis_[n - 1][i]->show();
                takeAxis(n);
            });
            // With "Auto" on, the value box is hidden but still holds text; takeAxis then replaces
            // that text with the value it gets back for the axis.
            connect(axisAuto_[n - 1][i], &QCheckBox::clicked, this, [this, n, i](bool on) {
                axis_[n - 1][i]->setVisible(!on);
                takeAxis(n);
            });
        }
    connect(u.UsePrimAxis, &QCheckBox::clicked, this, [this](bool on) {
        graph_.UsePrimAxis = on ? 1 : 0;
        draw();
        // Switching the axis on or off changes which of its fields may be used, and showSettings
        // is where they are enabled or disabled.
        showSettings();
    });
    {
        // This GraphEditor serves only to fetch the orientation texts and is dropped at the end of
        // the block. The position in the list is stored as CatAxLabOrient itself, so the items
        // must stay in the order in which they are delivered.
        reports::GraphEditor lists;
        graph_.SetSelectebly(lists);
        for (const std::string &o : lists.TextOrientCatLabel.items)
            u.TextOrientCatLabel->addItem(q(o));
    }
    u.FontNameList->addItems(QFontDatabase::families());
    boxes.number(u.GFontSize, boxRange("GFontSize", 1, 200, "pt"), u.GFontSizeLabel);
    connect(u.FontNameList, &QComboBox::activated, this, [this] {
        graph_.StoreFont(s(ui_->FontNameList->currentText()));
        draw();
    });
    connect(u.GFontSize, &QLineEdit::textEdited, this, [this](const QString &t) {
        graph_.StoreFont("", reports::FileReader::number(s(t)));
        draw();
    });
    for (QCheckBox *c : {u.GFontBold, u.GFontItalic})
        connect(c, &QCheckBox::clicked, this, [this] {
            // Bold counts 1 and italic 2, so both ticked give 3. Both boxes share this handler and
            // it reads both states, so changing one does not lose the other.
            graph_.StoreFont("", {}, {}, {},
                             (ui_->GFontBold->isChecked() ? 1 : 0) + (ui_->GFontItalic->isChecked() ? 2 : 0));
            draw();
        });
    for (QCheckBox *c : {u.GFontUnderLine, u.GFontStrikeThrue})
        connect(c, &QCheckBox::clicked, this, [this] {
            // Strikethrough counts 256 and underline 512, together 768; showSettings tests the
            // same bits when it sets the ticks.
            graph_.StoreFont("", {},
                             (ui_->GFontStrikeThrue->isChecked() ? 256 : 0) +
                                 (ui_->GFontUnderLine->isChecked() ? 512 : 0));
            draw();
        });
    connect(u.UseCatAxis, &QCheckBox::clicked, this, [this](bool on) {
        graph_.UseCatAxis = on ? 1 : 0;
        draw();
    });
    connect(u.AutoCatLabel, &QCheckBox::clicked, this, [this](bool on) {
        graph_.CatAxLabAuto = on ? 1 : 0;
        draw();
    });
    connect(u.TextOrientCatLabel, &QComboBox::activated, this, [this](int k) {
        graph_.CatAxLabOrient = k;
        draw();
    });
    connect(u.UseSecAxis, &QCheckBox::clicked, this, [this](bool on) {
        graph_.UseSecAxis = on ? 1 : 0;
        draw();
        showSettings();
    });
    connect(u.ScaleAuto, &QCheckBox::clicked, this, [this](bool on) {
        graph_.ScaleAuto = on ? 1 : 0;
        draw();
    });
    // The position in this list is stored as graph_.GraphType without an offset, so the texts must
    // keep the order of the type numbers.
    for (const std::string &t : reports::graphTypeTexts())
        u.GraphType->addItem(q(t));
    connect(u.MNUNEW, &QAction::triggered, this, &GraphOption::New);
    connect(u.MNULoad, &QAction::triggered, this, &GraphOption::Load);
    connect(u.MNUSAve, &QAction::triggered, this, &GraphOption::Save);
    connect(u.MNUSaveAs, &QAction::triggered, this, &GraphOption::SaveAs);
    connect(u.MNUEXIT, &QAction::triggered, this, [this] { Unload(); });
    connect(u.MNUCopyGraph, &QAction::triggered, this, &GraphOption::CopyGraph);
    connect(u.MNUPreView, &QAction::triggered, this, &GraphOption::PreView);
    connect(u.PrevCan, &QPushButton::clicked, this, [this] { ui_->preview->hide(); });
    // What the user changes reaches the diagram; what the program writes into the controls does not.
    connect(u.GraphType, &QComboBox::activated, this, [this](int k) {
        graph_.GraphType = k;
        draw();
    });
    connect(u.Stacking, &QCheckBox::clicked, this, [this](bool on) {
        graph_.Stacking = on ? 1 : 0;
        draw();
    });
    // A count is taken when the box is left; one the chart cannot hold is refused with its range.
    connect(u.SerieCount, &QLineEdit::editingFinished, this, [this] {
        // Text that is not a whole number, the empty box included, leaves ok false. It then ends
        // at the same message as a count out of range, and showSettings puts the stored count back
        // into the box.
        bool ok = false;
        const int n = ui_->SerieCount->text().toInt(&ok);
        // Leaving the box unchanged keeps the series being edited.
        if (ok && n == graph_.serieCount())
            return;
        if (ok && graph_.setSerieCount(n)) {
            // A changed count starts the editing again at series 1, because the series chosen
            // before may be gone. The whole view is refreshed since the list of series itself has
            // another length.
            reports::GraphEditor f = lists();
            if (view([&] { graph_.ViewSerieStart(f, 1); }))
                showSerie(f, true);
            draw();
            return;
        }
        besideBox([&] { return host_.services.prompt().messageBox("The number of series is 0 to 64"); });
        showSettings();
    });
    connect(u.FileCount, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const int n = ui_->FileCount->text().toInt(&ok);
        if (ok && n == graph_.fileCount())
            return;
        if (ok && graph_.setFileCount(n)) {
            // A new entry shows the first run until another is chosen.
            for (int k = 1; k <= graph_.fileCount(); ++k)
                if (graph_.FileRefIndex(k) < 1)
                    graph_.FileRefIndex(k) = 1;
            reports::GraphEditor f = lists();
            if (view([&] { graph_.ViewFileStart(f); }))
                showFile(f, true);
            draw();
            return;
        }
        besideBox([&] { return host_.services.prompt().messageBox("The number of files is 0 to 20"); });
        showSettings();
    });
    // The series being edited: its variable, description and colour.
    connect(u.SelectedSerie, &QComboBox::activated, this, [this](int k) {
        // The box counts from 0 and the series from 1: the third item gives k = 2 and shows series
        // 3. The list of series is left alone, as the choice was just made in it.
        reports::GraphEditor f = lists();
        if (view([&] { graph_.ViewSerie(f, k + 1); }))
            showSerie(f, false);
        draw();
    });
    // Without a series there is nothing to set.
    connect(u.VariableList, &QComboBox::activated, this, [this](int k) {
        const int s = chosenSerie();
        if (s < 1)
            return;
        const int v = k + 1;
        // The variable's number and its text are stored together; setting one without the other
        // would leave the series with a reference that disagrees with itself.
        graph_.SerieRefIndex(s) = v;
        graph_.SerieRefText(s) = ui_->VariableList->itemText(k).toStdString();
        reports::GraphEditor f = lists();
        if (view([&] { graph_.ViewSerie(f, s); }))
            showSerie(f, false);
        draw();
        // The value of the variable for the column of the chosen file entry.
        const int column = std::max(0, ui_->SelectedFileIndex->currentIndex());
        // With no file entry chosen the box's index is -1, and the value is then taken from column
        // 0.
        ui_->PresentValue->setText(q(vb::CStr(NumValue(graph_.GetVariableValue(v, column), host_.services))));
    });
    connect(u.SerieInfo, &QComboBox::activated, this, [this](int k) {
        const int s = chosenSerie();
        if (s < 1)
            return;
        graph_.SerieInfoIndex(s) = k + 1;
        reports::GraphEditor f = lists();
        if (view([&] { graph_.ViewSerie(f, s); }))
            showSerie(f, false);
        draw();
    });
    connect(u.SerieInfoText, &QLineEdit::textEdited, this, [this] {
        const int s = chosenSerie();
        if (s < 1)
            return;
        graph_.SerieInfoText(s) = fileText(ui_->SerieInfoText);
        draw();
    });
    connect(u.SerieAutoColor, &QCheckBox::clicked, this, [this](bool on) {
        if (chosenSerie() < 1)
            return;
        graph_.SerieFillColorAuto(chosenSerie()) = on ? 1 : 0;
        draw();
    });
    connect(u.SerieColorEdit, &QPushButton::clicked, this, &GraphOption::SerieColorEdit_Click);
    // The file entry being edited: its run and its label.
    connect(u.SelectedFileIndex, &QComboBox::activated, this, [this](int k) {
        // FilePresent is kept in the diagram and not just in the box, so showSettings and the
        // handlers below find the same entry again. It counts from 1, the box from 0.
        graph_.FilePresent = k + 1;
        reports::GraphEditor f = lists();
        if (view([&] { graph_.ViewFile(f, graph_.FilePresent); }))
            showFile(f, false);
        draw();
    });
    connect(u.SelectedFile, &QComboBox::activated, this, [this](int k) {
        graph_.FileRefIndex(0) = k + 1;
        graph_.FileRefText(0) = s(ui_->SelectedFile->itemText(k));
        reports::GraphEditor f = lists();
        if (view([&] { graph_.ViewFile(f, graph_.FilePresent); }))
            showFile(f, false);
        draw();
    });
    connect(u.DefStapleInfoChoise, &QComboBox::activated, this, [this](int k) {
        graph_.FileInfoIndex(0) = k + 1;
        reports::GraphEditor f = lists();
        if (view([&] { graph_.ViewFile(f, graph_.FilePresent); }))
            showFile(f, false);
        draw();
    });
    // Only the own label is typed; the others show what the run holds.
    connect(u.DefStapleInfo, &QLineEdit::textEdited, this, [this] {
        // The entry is reached through view because the access can throw, and an exception must
        // not leave a slot. The first choice in the list, index 0, is the own label.
        if (ui_->DefStapleInfoChoise->currentIndex() == 0)
            view([&] { graph_.FileInfoData(0) = fileText(ui_->DefStapleInfo); });
        draw();
    });
    // The label boxes title the value axes.
    connect(u.PrimAxisLabel, &QLineEdit::textEdited, this, [this] {
        graph_.PrimAxisTitle = fileText(ui_->PrimAxisLabel);
        draw();
    });
    connect(u.Text3, &QLineEdit::textEdited, this, [this] {
        graph_.SecAxisTitle = fileText(ui_->Text3);
        draw();
    });
    connect(u.Legent, &QCheckBox::clicked, this, [this] { Legent_Click(); });
    boxes.words(u.PrimAxisLabel);
    boxes.words(u.Text3);
    boxes.words(u.PAXinfo);
    boxes.words(u.PresentValue);
    boxes.words(u.SerieInfoText);
    boxes.words(u.DefStapleInfo);
    boxes.words(u.Text2);

    // The chart as the user works on it.
    plat::ChartControl &chart = *u.mschart;
    chart.setFocusPolicy(Qt::ClickFocus);
    chart.setPlotMovable(true);
    chart.onFocusChanged = [this](bool focused) { mschart_FocusChanged(focused); };
    chart.onChartSelected = [this] { mschart_ChartSelected(); };
    chart.onAxisSelected = [this](int id, int index) { mschart_AxisSelected(id, index); };
    chart.onChartActivated = [this](int flags) { mschart_ChartActivated(flags); };
    // One event of the chart serves both handlers: first the plot's rectangle goes into the
    // diagram as its scale, then the chart's place as its size. Both do nothing unless ChartOption
    // is 1.
    chart.onPlotUpdated = [this] {
        mschart_PlotUpdated();
        mschart_ChartUpdated();
    };
    // Pending repaints run before the next input.
    chart.onMouseUp = [] { QApplication::processEvents(); };
    controls_ = {u.SSTab,
                 u.SerieCount,
                 u.PresentValue,
                 u.SerieInfoText,
                 u.FileCount,
                 u.DefStapleInfo,
                 u.PrimAxisLabel,
                 u.Text3,
                 u.PAXinfo,
                 u.SelectedSerie,
                 u.VariableList,
                 u.SerieInfo,
                 u.SelectedFileIndex,
                 u.SelectedFile,
                 u.DefStapleInfoChoise,
                 u.LegentList_0,
                 u.SerieAutoColor,
                 u.Legent,
                 u.SerieColor,
                 u.SerieColorEdit,
                 u.EditLegend,
                 u.MNUNEW,
                 u.MNULoad,
                 u.MNUSAve,
                 u.MNUSaveAs,
                 u.MNUEXIT};
    additional_ = {u.AdditionalText_0, u.AdditionalText_1};
    handles_ = {u.Miveg1_0, u.Miveg1_1, u.Miveg1_2, u.Miveg1_3, u.Miveg1_4,
                u.Miveg1_5, u.Miveg1_6, u.Miveg1_7, u.Miveg1_8};
    // QLabel and QFrame offer no signals for pressing and dragging, so the form watches their
    // events in eventFilter.
    for (QLabel *t : additional_)
        t->installEventFilter(this);
    for (QFrame *h : handles_)
        h->installEventFilter(this);
    u.preview->move(7, 7);
    // This also draws the chart for the first time, because showSettings ends in Legent_Click,
    // which draws in each of its branches. Everything draw needs must therefore be in place by
    // now.
    showSettings();
}

GraphOption::~GraphOption() = default;

plat::ChartControl *GraphOption::mschart() const {
    return ui_->mschart;
}
QComboBox *GraphOption::GraphType() const {
    return ui_->GraphType;
}
QCheckBox *GraphOption::Stacking() const {
    return ui_->Stacking;
}
QLineEdit *GraphOption::SerieCount() const {
    return ui_->SerieCount;
}
// Axis 1 is the primary and axis 2 the secondary one, i runs from 0 to 3; outside these ranges the
// result is null instead of a read past the array.
QLineEdit *GraphOption::Axis(int n, int i) const {
    return n >= 1 && n <= 2 && i >= 0 && i < 4 ? axis_[n - 1][i] : nullptr;
}
QCheckBox *GraphOption::AxisAuto(int n, int i) const {
    return n >= 1 && n <= 2 && i >= 0 && i < 4 ? axisAuto_[n - 1][i] : nullptr;
}
QCheckBox *GraphOption::UseAxis(int n) const {
    return n == 1 ? ui_->UsePrimAxis : n == 2 ? ui_->UseSecAxis : nullptr;
}

// Collects the four texts and "Auto" ticks of axis n into a GraphEditor, lets SetXaxis take them
// into the diagram, and draws. n must be 1 or 2, since it also indexes the arrays.
void GraphOption::takeAxis(int n) {
    reports::GraphEditor fields;
    auto &texts = n == 1 ? fields.Axis1 : fields.Axis2;
    auto &ticks = n == 1 ? fields.Axis1Auto : fields.Axis2Auto;
    for (std::size_t i = 0; i < 4; ++i) {
        texts[i] = s(axis_[n - 1][i]->text());
        ticks[i] = axisAuto_[n - 1][i]->isChecked();
    }
    // The model passed here is the chart as last drawn, before this change is painted. SetXaxis
    // may write to the fields, and the loop below shows what it left in them.
    graph_.SetXaxis(n, fields, ui_->mschart->model());
    // Only automatic values are written back. A value the user is typing is left as it is, since
    // setText would move the cursor to the end of the box after each key.
    for (std::size_t i = 0; i < 4; ++i)
        if (ticks[i])
            axis_[n - 1][i]->setText(q(texts[i]));
    draw();
}

QComboBox *GraphOption::FontNameList() const {
    return ui_->FontNameList;
}
QLineEdit *GraphOption::GFontSize() const {
    return ui_->GFontSize;
}
QCheckBox *GraphOption::GFontBold() const {
    return ui_->GFontBold;
}
QCheckBox *GraphOption::GFontItalic() const {
    return ui_->GFontItalic;
}
QCheckBox *GraphOption::GFontUnderLine() const {
    return ui_->GFontUnderLine;
}
QCheckBox *GraphOption::GFontStrikeThrue() const {
    return ui_->GFontStrikeThrue;
}
QCheckBox *GraphOption::UseCatAxis() const {
    return ui_->UseCatAxis;
}
QCheckBox *GraphOption::AutoCatLabel() const {
    return ui_->AutoCatLabel;
}
QComboBox *GraphOption::TextOrientCatLabel() const {
    return ui_->TextOrientCatLabel;
}
QCheckBox *GraphOption::ScaleAuto() const {
    return ui_->ScaleAuto;
}
QLineEdit *GraphOption::PictureboxSize(int i) const {
    return i >= 0 && i < 4 ? size_[i] : nullptr;
}
QLineEdit *GraphOption::PictureBoxScale(int i) const {
    return i >= 0 && i < 4 ? scale_[i] : nullptr;
}
QWidget *GraphOption::preview() const {
    return ui_->preview;
}
QLabel *GraphOption::lt(int r) const {
    return r >= 0 && r < 10 ? lt_[r] : nullptr;
}
QLabel *GraphOption::MT(int i) const {
    return i >= 0 && i < 60 ? MT_[i] : nullptr;
}

// Writes the whole diagram into the controls, after it was replaced or when a refused entry must
// be undone. It causes no handler to take the values back: setText does not raise textEdited,
// setChecked does not raise clicked, and setCurrentIndex does not raise activated. A new
// connection to a signal such as textChanged or toggled would break that and change the diagram
// while it is being shown.
void GraphOption::showSettings() {
    Ui::GraphOption &u = *ui_;
    // The counts are taken when their box is left, so their boxes are not silenced: their marks follow.
    const QSignalBlocker q1(u.GraphType), q2(u.Stacking);
    u.GraphType->setCurrentIndex(graph_.GraphType);
    u.Stacking->setChecked(graph_.Stacking != 0);
    u.SerieCount->setText(QString::number(graph_.serieCount()));
    u.FileCount->setText(QString::number(graph_.fileCount()));
    u.ScaleAuto->setChecked(graph_.ScaleAuto != 0);
    u.UsePrimAxis->setChecked(graph_.UsePrimAxis != 0);
    u.UseSecAxis->setChecked(graph_.UseSecAxis != 0);
    u.UseCatAxis->setChecked(graph_.UseCatAxis != 0);
    {
        const QSignalBlocker q4(u.FontNameList);
        // A font that is not installed gives index -1 and an empty box; the name in the diagram
        // stays as it is until the user chooses another.
        u.FontNameList->setCurrentIndex(u.FontNameList->findText(q(graph_.FontName)));
    }
    // Without a size above 0 the box keeps the text it had.
    if (graph_.Fontsize > 0)
        u.GFontSize->setText(QString::number(static_cast<double>(graph_.Fontsize)));
    u.GFontBold->setChecked((graph_.FontStyle & 1) != 0);
    u.GFontItalic->setChecked((graph_.FontStyle & 2) != 0);
    u.GFontStrikeThrue->setChecked((graph_.FontEffekt & 256) != 0);
    u.GFontUnderLine->setChecked((graph_.FontEffekt & 512) != 0);
    u.AutoCatLabel->setChecked(graph_.CatAxLabAuto != 0);
    {
        const QSignalBlocker q3(u.TextOrientCatLabel);
        // An orientation outside the list shows no choice, while the diagram keeps its stored
        // number.
        u.TextOrientCatLabel->setCurrentIndex(graph_.CatAxLabOrient >= 0 &&
                                                      graph_.CatAxLabOrient < u.TextOrientCatLabel->count()
                                                  ? graph_.CatAxLabOrient
                                                  : -1);
    }
    for (int n = 1; n <= 2; ++n) {
        const auto &autos = n == 1 ? graph_.PrimAxisAuto : graph_.SecAxisAuto;
        const auto &values = n == 1 ? graph_.PrimAxisValue : graph_.SecAxisValue;
        // An axis not in use is covered: its fields are not offered.
        const bool used = (n == 1 ? graph_.UsePrimAxis : graph_.UseSecAxis) != 0;
        for (std::size_t i = 0; i < 4; ++i) {
            axisAuto_[n - 1][i]->setChecked(autos[i] != 0);
            axisAuto_[n - 1][i]->setEnabled(used);
            axis_[n - 1][i]->setText(QString::number(static_cast<double>(values[i])));
            // The value box and a ticked "Auto" exclude each other: a box is visible only when its
            // value is the axis's own. The text is set even when hidden, so it is there when
            // "Auto" goes off.
            axis_[n - 1][i]->setVisible(autos[i] == 0);
            axis_[n - 1][i]->setEnabled(used);
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        size_[i]->setText(QString::number(static_cast<double>(graph_.Size[i])));
        scale_[i]->setText(QString::number(static_cast<double>(graph_.ScalesValues[i])));
    }
    u.PrimAxisLabel->setText(q(graph_.PrimAxisTitle));
    u.Text3->setText(q(graph_.SecAxisTitle));
    // The series and the file entry stored as being edited.
    reports::GraphEditor f = lists();
    // When the stored series cannot be shown, view has told the user and the series controls keep
    // what they held; the rest of the diagram is still shown.
    if (view([&] { graph_.ViewSerieStart(f, graph_.SeriePresent); }))
        showSerie(f, true);
    // File entries count from 1, so a diagram that stores no present entry starts on the first
    // one. This has to happen before ViewFileStart.
    if (graph_.FilePresent < 1)
        graph_.FilePresent = 1;
    if (view([&] { graph_.ViewFileStart(f); }))
        showFile(f, true);
    reports::LegendEditor names;
    legend_.ListAll(names, 0);
    {
        const QSignalBlocker q5(u.LegentList_0);
        u.LegentList_0->clear();
        for (const std::string &n : names.legendList[0])
            u.LegentList_0->addItem(q(n));
        u.LegentList_0->setCurrentIndex(names.legendListIndex[0]);
    }
    // The tick is derived from the legend's name: an empty name means no legend. As setChecked
    // raises no clicked signal, Legent_Click is called by hand to show or hide the list and the
    // button.
    u.Legent->setChecked(!graph_.LegendName.empty());
    Legent_Click();
}

// Prepares a fresh GraphEditor for a View call: the lists the diagram offers, and the fill colours
// the chart now shows, one for each of its columns. Handlers take a new one for each change, so no
// choice of an earlier view is carried over.
reports::GraphEditor GraphOption::lists() const {
    reports::GraphEditor f;
    graph_.SetSelectebly(f);
    const ChartModel &shown = ui_->mschart->model();
    for (int c = 1; c <= shown.columnCount(); ++c) {
        const ChartColor k = shown.series(c).fillColor;
        // Packs a colour with red in the lowest byte: red 255, green 128, blue 0 gives 255 + 256 *
        // 128 = 33023.
        f.shownSeriesColors.push_back(k.red + 256 * k.green + 65536 * k.blue);
    }
    return f;
}

namespace {

// Replaces the items and the choice without raising the box's signals. The index is compared with
// the count after filling, so one beyond the end shows no choice instead of a wrong item.
void fillList(QComboBox *box, const reports::ChartChoice &list) {
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string &item : list.items)
        box->addItem(q(item));
    box->setCurrentIndex(list.index < box->count() ? list.index : -1);
}

// Unpacks the number lists packs: 33023 gives red 33023 & 255 = 255, green (33023 >> 8) & 255 =
// 128 and blue 0.
void fillColour(QLabel *sample, std::int32_t c) {
    QPalette pal = sample->palette();
    pal.setColor(QPalette::Window, QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255));
    sample->setPalette(pal);
}

} // namespace

// Copies a filled GraphEditor into the series controls. whole also rebuilds the list of series,
// needed when the count or the diagram changed; after a mere choice in that list it stays false,
// so the list is not cleared under the user.
void GraphOption::showSerie(const reports::GraphEditor &f, bool whole) {
    Ui::GraphOption &u = *ui_;
    if (whole)
        fillList(u.SelectedSerie, f.SelectedSerie);
    fillList(u.VariableList, f.VariableList);
    fillList(u.SerieInfo, f.SerieInfo);
    const QSignalBlocker q1(u.SerieInfoText), q2(u.SerieAutoColor);
    u.SerieInfoText->setText(q(f.SerieInfoText.text));
    u.SerieInfoText->setVisible(f.SerieInfoText.visible);
    u.SerieInfoText->setEnabled(f.SerieInfoText.enabled);
    u.SerieAutoColor->setChecked(f.SerieAutoColor);
    fillColour(u.SerieColor, f.SerieColor);
}

// The counterpart of showSerie for the file entry: whole rebuilds the list of entries, and the
// run, the kind of label and the label itself are refreshed in either case.
void GraphOption::showFile(const reports::GraphEditor &f, bool whole) {
    Ui::GraphOption &u = *ui_;
    if (whole)
        fillList(u.SelectedFileIndex, f.SelectedFileIndex);
    fillList(u.SelectedFile, f.SelectedFile);
    fillList(u.DefStapleInfoChoise, f.DefStapleInfoChoise);
    const QSignalBlocker q1(u.DefStapleInfo);
    u.DefStapleInfo->setText(q(f.DefStapleInfo));
    u.DefStapleInfo->setEnabled(f.DefStapleInfoEnabled);
}

// The chosen series counted from 1. An empty box has index -1 and so gives 0, which the handlers
// take as nothing to set.
int GraphOption::chosenSerie() const {
    return ui_->SelectedSerie->currentIndex() + 1;
}

// Runs a step on the diagram and turns an exception into a message, since none may pass through
// Qt's event handling. True means the GraphEditor was filled and may be shown; on false it may be
// half filled, so callers leave the controls alone. Nothing is rolled back: what the step or its
// caller had already changed in the diagram stays.
template <class Step> bool GraphOption::view(Step &&step) {
    try {
        step();
        return true;
    } catch (const std::exception &) {
        besideBox([&] {
            return host_.services.prompt().messageBox(
                "This entry of the diagram refers to a run or variable it does "
                "not have; choose another one.",
                MsgButtons::OK, MsgIcon::Exclamation);
        });
        return false;
    }
}

// Text typed by the user on its way into the diagram. The separator would split one field of the
// file into two, so it is taken out: "a¤b" becomes "ab" in the box and in the result. The box is
// corrected before the message appears, so the user does not see the refused sign behind it.
std::string GraphOption::fileText(QLineEdit *box) {
    const QString sign =
        QString::fromUtf8(reports::kSplitSignText.data(), static_cast<int>(reports::kSplitSignText.size()));
    QString text = box->text();
    if (text.contains(sign)) {
        text.remove(sign);
        const QSignalBlocker quiet(box);
        box->setText(text);
        besideBox([&] {
            return host_.services.prompt().messageBox(
                "The sign " + s(sign) + " separates the fields of the diagram file and is left out.",
                MsgButtons::OK, MsgIcon::Exclamation);
        });
    }
    return s(text);
}

// Brings the diagram's legend name and the legend controls into line with the tick. The name
// itself is the switch, empty for no legend, so unticking clears it before the redraw.
// showSettings calls this too, with a name already stored.
void GraphOption::Legent_Click() {
    Ui::GraphOption &u = *ui_;
    if (u.Legent->isChecked()) {
        if (!graph_.LegendName.empty()) {
            // A stored name wins over the list: the list is moved to it. Present counts from 1,
            // the list from 0.
            legend_.SetPresent(graph_.LegendName);
            const QSignalBlocker quiet(u.LegentList_0);
            u.LegentList_0->setCurrentIndex(legend_.Present - 1);
        } else {
            // A tick without a name takes the legend the list stands on; with an empty list the
            // name stays empty.
            graph_.LegendName = s(u.LegentList_0->currentText());
        }
        draw();
        u.LegentList_0->show();
        u.EditLegend->show();
    } else {
        u.LegentList_0->hide();
        u.EditLegend->hide();
        graph_.LegendName.clear();
        draw();
    }
}

void GraphOption::SerieColorEdit_Click() {
    // The dialog starts on the chosen series' own colour.
    const int serie = chosenSerie();
    if (serie < 1)
        return;
    const std::optional<std::int32_t> chosen = host_.chooseColour(graph_.SerieFillColor(serie));
    if (!chosen)
        return;
    Ui::GraphOption &u = *ui_;
    // This does not raise clicked, so the handler of the tick does not run and the diagram's own
    // flag is cleared in the next line. An automatic colour would otherwise stay in force beside
    // the chosen one.
    u.SerieAutoColor->setChecked(false);
    graph_.SerieFillColorAuto(serie) = 0;
    graph_.SerieFillColor(serie) = *chosen;
    fillColour(u.SerieColor, *chosen);
    reports::GraphEditor f = lists();
    if (view([&] { graph_.ViewSerie(f, serie); }))
        showSerie(f, false);
    draw();
}

// ChartOption is 1 while the chart has the focus. It tells the user's work on the chart from a
// redraw caused by another control, and only the former may write place and scale back into the
// diagram.
void GraphOption::mschart_FocusChanged(bool focused) {
    ChartOption = focused ? 1 : 0;
}

// Selecting the chart opens the same gate as the focus does; only losing the focus closes it.
void GraphOption::mschart_ChartSelected() {
    ChartOption = 1;
}

void GraphOption::mschart_AxisSelected(int axisId, int axisIndex) {
    ui_->SSTab->setCurrentIndex(0);
    ui_->PAXinfo->setText(QStringLiteral("axisID=%1 AxisIndex=%2").arg(axisId).arg(axisIndex));
}

namespace {

// The chart's place on the window in twips.
void storePlace(reports::Graph &graph, const QWidget &chart) {
    // Pixels become twips at 15 to the pixel: the place draw gives the chart, 8, 32, 884 and 400,
    // is stored as 120, 480, 13260 and 6000.
    const QRect g = chart.geometry();
    graph.SetSize(g.x() * 15.0, g.y() * 15.0, g.width() * 15.0, g.height() * 15.0);
}

} // namespace

// Stores the place without asking ChartOption; other flags than 1 change nothing.
void GraphOption::mschart_ChartActivated(int mouseFlags) {
    if (mouseFlags == 1)
        storePlace(graph_, *ui_->mschart);
}

void GraphOption::mschart_ChartUpdated() {
    if (ChartOption == 1)
        storePlace(graph_, *ui_->mschart);
}

// Takes the plot's rectangle from the chart into the scale boxes and from there into the diagram,
// so both hold the same rounded values. Without the test of ChartOption a redraw after typing in a
// scale box would overwrite what the user is typing.
void GraphOption::mschart_PlotUpdated() {
    if (ChartOption != 1)
        return;
    const ChartRect r = ui_->mschart->plotLocation();
    plotRect_ = {vb::toSingle(r.minX), vb::toSingle(r.minY), vb::toSingle(r.maxX), vb::toSingle(r.maxY)};
    // The boxes show one decimal; the diagram takes them as the boxes read, without a redraw.
    for (std::size_t i = 0; i < 4; ++i)
        scale_[i]->setText(q(reports::fixedOneDecimal(plotRect_[i])));
    // setText raises no textEdited, so the boxes' own handler does not run for each of the four.
    // The diagram gets them in one call, after the last box is filled.
    graph_.SetScale(
        NumValue(s(scale_[0]->text()), host_.services), NumValue(s(scale_[1]->text()), host_.services),
        NumValue(s(scale_[2]->text()), host_.services), NumValue(s(scale_[3]->text()), host_.services));
}

QLabel *GraphOption::AdditionalText(int i) const {
    return i >= 0 && i < 2 ? additional_[static_cast<std::size_t>(i)] : nullptr;
}

QFrame *GraphOption::Miveg1(int i) const {
    return i >= 0 && i < 9 ? handles_[static_cast<std::size_t>(i)] : nullptr;
}

// Keeps the point of the press and the label's place at that moment. A dragX_ other than -9 is
// also the sign that a drag is under way.
void GraphOption::AdditionalText_MouseDown(int i, QPointF at) {
    QLabel *t = AdditionalText(i);
    if (!t)
        return;
    dragX_ = static_cast<float>(at.x());
    dragY_ = static_cast<float>(at.y());
    dragLeft_ = static_cast<float>(t->x());
    dragTop_ = static_cast<float>(t->y());
}

// Without a press before it a move does nothing, as dragX_ is then -9.
void GraphOption::AdditionalText_MouseMove(int i, QPointF at) {
    QLabel *t = AdditionalText(i);
    if (!t || dragX_ == -9)
        return;
    const int top = qRound(dragTop_ + (at.y() - dragY_));
    t->move(t->x(), top);
    t->move(qRound(dragLeft_ + (at.x() - dragX_)), top);
}

// Ends the drag; the label stays where the last move put it.
void GraphOption::AdditionalText_MouseUp(int) {
    dragX_ = -9;
}

void GraphOption::Miveg1_MouseDown(int i) {
    if (QFrame *h = Miveg1(i))
        h->setCursor(Qt::SizeAllCursor);
}

void GraphOption::Miveg1_MouseUp(int i, QPointF at) {
    QFrame *h = Miveg1(i);
    if (!h)
        return;
    QWidget *panel = ui_->SSTab;
    panel->move(panel->x() + qRound(at.x()), panel->y() + qRound(at.y()));
    h->unsetCursor();
}

// Sends the panel round three corners, one for each click: top right, bottom left, bottom right,
// then top right again. The places are worked out from the present sizes, so they fit a window
// that was resized.
void GraphOption::Miveg1_Click(int) {
    QWidget *panel = ui_->SSTab;
    const int right = width() - panel->width();
    const int bottom = height() - panel->height();
    ++corner_;
    if (corner_ == 1)
        panel->move(right, 0);
    else if (corner_ == 2)
        panel->move(0, bottom);
    else {
        panel->move(right, bottom);
        corner_ = 0;
    }
}

// Hands the mouse events of the two labels and the nine handles to their methods with the index of
// the control. These events are consumed by returning true; other events, and those of other
// objects, go on to the base class.
bool GraphOption::eventFilter(QObject *watched, QEvent *event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return plat::Form::eventFilter(watched, event);
    // The cast is valid only because the test above has let through nothing but mouse events.
    const QPointF at = static_cast<QMouseEvent *>(event)->position();
    for (int i = 0; i < 2; ++i)
        if (watched == additional_[static_cast<std::size_t>(i)]) {
            if (type == QEvent::MouseButtonPress)
                AdditionalText_MouseDown(i, at);
            else if (type == QEvent::MouseMove)
                AdditionalText_MouseMove(i, at);
            else
                AdditionalText_MouseUp(i);
            return true;
        }
    for (int i = 0; i < 9; ++i)
        if (watched == handles_[static_cast<std::size_t>(i)]) {
            if (type == QEvent::MouseButtonPress) {
                // Remembered until the release, which compares it with its own handle to recognise
                // a click; -1 means that none is pressed.
                pressedHandle_ = i;
                Miveg1_MouseDown(i);
            } else if (type == QEvent::MouseButtonRelease) {
                Miveg1_MouseUp(i, at);
                // Press and release on the same handle make a click.
                if (pressedHandle_ == i)
                    Miveg1_Click(i);
                pressedHandle_ = -1;
            }
            return true;
        }
    return plat::Form::eventFilter(watched, event);
}

// The one way from the diagram to the chart, called after each change. A failure ends in a
// message, so handlers may call it without a guard of their own.
void GraphOption::draw() {
    try {
        plat::drawReportChart(*ui_->mschart, graph_, legend_, host_.services.prompt());
    } catch (const std::exception &) {
        // The chart keeps what it showed.
        besideBox([&] {
            return host_.services.prompt().messageBox(
                "The diagram cannot be drawn: an entry refers to a run or "
                "variable the report does not have.",
                MsgButtons::OK, MsgIcon::Exclamation);
        });
    }
    // The chart keeps its place in the window whatever size the diagram asks for.
    ui_->mschart->setGeometry(8, 32, 884, 400);
    ui_->mschart->Refresh();
}

// Opens a diagram file, with a relative name taken from the reports folder. The file is read into
// local objects first, so one that cannot be loaded leaves the present diagram and its path as
// they were.
bool GraphOption::open(const fs::path &file) {
    const fs::path path = file.is_absolute() ? file : host_.reportsFolder / file;
    reports::Graph graph;
    reports::Legends legends;
    if (!reports::loadGraphFile(path, reader_, graph, legends, host_.services.prompt()))
        return false;
    graph_ = std::move(graph);
    legend_ = std::move(legends);
    // The loaded graph takes the place of the one the host had filled, so it is filled anew before
    // showSettings and draw use it.
    host_.fill(graph_);
    currentFile_ = path;
    // A label drag begun under the former diagram ends here.
    dragX_ = -9;
    showSettings();
    draw();
    return true;
}

void GraphOption::openNone() {
    // The reader is given the reports folder itself, which it cannot find; the editor then starts from a
    // new diagram's defaults, from which Save As writes a first diagram file.
    reader_.load(host_.reportsFolder, host_.services.prompt());
    New();
}

// Starts from default objects and forgets the path, so the next Save asks for a name instead of
// overwriting the file edited before. The host fills the new graph before it is shown, since the
// assignment drops what the old one had been given.
void GraphOption::New() {
    graph_ = reports::Graph{};
    legend_ = reports::Legends{};
    host_.fill(graph_);
    currentFile_.clear();
    showSettings();
    draw();
}

// False both when the user cancels the dialog and when the file cannot be loaded.
bool GraphOption::Load() {
    const std::string file = host_.chooseLoadFile();
    if (file.empty())
        return false;
    return open(file);
}

// The path is taken over only after a successful write. When Save As fails, Save therefore still
// goes to the file used before.
bool GraphOption::writeTo(const fs::path &file) {
    const std::string error = reports::writeDiagramFile(file, graph_, legend_);
    if (!error.empty()) {
        besideBox(
            [&] { return host_.services.prompt().messageBox(error, MsgButtons::OK, MsgIcon::Exclamation); });
        return false;
    }
    currentFile_ = file;
    return true;
}

// A diagram without a path, such as one from New, goes through Save As.
bool GraphOption::Save() {
    return currentFile_.empty() ? SaveAs() : writeTo(currentFile_);
}

bool GraphOption::SaveAs() {
    // The first diagram of a fresh installation is saved where the generator lists them.
    if (const plat::folders::FolderResult made = plat::folders::ensureFolder(host_.reportsFolder);
        !made.ok()) {
        besideBox([&] {
            return host_.services.prompt().messageBox(made.error, MsgButtons::OK, MsgIcon::Exclamation);
        });
        return false;
    }
    // The folder has to exist before this point, because the dialog set up in showGraphOption
    // opens in it. An empty answer means the user cancelled, and nothing is written.
    const std::string file = host_.chooseSaveFile();
    if (file.empty())
        return false;
    return writeTo(file);
}

// Shows the diagram's data table in fixed labels. All of them are hidden first, because a table
// smaller than the last one would leave old rows and columns standing.
void GraphOption::PreView() {
    for (QLabel *c : lt_)
        c->hide();
    for (QLabel *c : ltc_)
        c->hide();
    for (QLabel *c : MT_)
        c->hide();
    reports::DiagramPreview p;
    try {
        p = reports::diagramPreview(graph_);
    } catch (const std::exception &) {
        p = {}; // a file without its run shows no table
    }
    // The bounds of DiagramPreview match the labels: the header and 9 series fill the 10 rows, the
    // label column and 5 files the 6 columns. The last cell is then 9 + 10 * 5 = 59, the end of
    // MT_. A larger preview needs more labels, as lt and MT return null beyond their range.
    for (std::size_t r = 0; r < p.rows.size(); ++r) {
        lt(static_cast<int>(r))->setText(q(p.rows[r][0]));
        lt(static_cast<int>(r))->show();
        // The header row has no colour marker, so row r takes colour r - 1 while its marker is at
        // r.
        if (r >= 1) {
            QLabel *marker = ltc_[r];
            const std::int32_t c = p.colours[r - 1];
            QPalette pal = marker->palette();
            pal.setColor(QPalette::Window, QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255));
            marker->setPalette(pal);
            marker->show();
        }
        for (std::size_t c = 0; c < p.rows[r].size(); ++c) {
            QLabel *cell = MT(static_cast<int>(r + 10 * c));
            cell->setText(q(p.rows[r][c]));
            cell->show();
        }
    }
    ui_->preview->show();
    ui_->preview->raise();
}

void GraphOption::CopyGraph() {
    ui_->mschart->EditCopy();
}

// Shows the one diagram editor, creating it on the first call. The window deletes itself on
// closing, and the QPointer is then null, so the next call builds a new one. An editor still open
// keeps the services, folder and dialogs of the call that created it; only fill and the file are
// renewed.
GraphOption &showGraphOption(QPointer<GraphOption> &shown, const fs::path &file,
                             const fs::path &reportsFolder, RequiredFunction<void(reports::Graph &)> fill,
                             Services services, WindowDesktop &desktop) {
    if (!shown) {
        // The folder is copied into the request, but desktop is held by reference in the dialogs
        // below, so it must outlive the editor.
        auto request = [folder = reportsFolder.string()](bool save) {
            FileDialogRequest r;
            r.save = save;
            r.title = "Diagramfiles for reports";
            r.folder = folder;
            r.filter = "Diagramfiles for reports (*.QELReportDiagram)|*.QELReportDiagram|All files (*)|*";
            r.defaultExtension = "QELReportDiagram";
            return r;
        };
        auto ask = [request, &desktop](bool save) { return desktop.askFile(nullptr, request(save)); };
        // fill is copied here and not moved, because it is still needed for setFill below.
        GraphOptionHost host{.services = services,
                             .reportsFolder = reportsFolder,
                             .fill = fill,
                             .chooseSaveFile = [ask] { return ask(true); },
                             .chooseLoadFile = [ask] { return ask(false); },
                             .chooseColour = [](std::int32_t from) -> std::optional<std::int32_t> {
                                 const QColor start(from & 255, (from >> 8) & 255, (from >> 16) & 255);
                                 const QColor c = QColorDialog::getColor(start);
                                 // A cancelled colour dialog returns an invalid colour; the empty
                                 // result makes SerieColorEdit_Click leave the series unchanged.
                                 if (!c.isValid())
                                     return std::nullopt;
                                 return c.red() + 256 * c.green() + 65536 * c.blue();
                             }};
        shown = new GraphOption(std::move(host));
        shown->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The same editor again: the diagram chosen now replaces what it held.
    shown->setFill(std::move(fill));
    // Both ways call the host's fill, so setFill has to come first. If the file cannot be loaded,
    // the window is still shown, with the diagram it already held.
    if (file.empty())
        shown->openNone();
    else
        shown->open(file);
    shown->showInFront();
    return *shown;
}

} // namespace qel
