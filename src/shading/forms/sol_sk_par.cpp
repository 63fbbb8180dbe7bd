/*
 * Edits the shade device's temperature limits and its factors below and above them, for the roof
 * and four facades. The numbers live in editor_; the form moves them between its boxes and that
 * editor, whose buffer holds two limits and four factors. edit() runs the dialog on copies and
 * writes them back only when it was accepted. One panel works on the buffer and the standard types
 * of each facade, the other on a table with a row for each of the five groups. Several boxes also
 * report text that the program sets, so FocusTA and FocusBox, kept by eventFilter, decide which
 * changes count as typed.
 */
#include "shading/forms/sol_sk_par.h"

#include "common/number_input.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "shading/shade_device_graphs.h"
#include "ui_sol_sk_par.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <utility>

namespace qel {

namespace {

// Language texts of the facade names, roof first.
constexpr int kGroupTexts[5] = {621, 620, 618, 619, 617};
// Index 0 to 4 is the group number throughout the form: check boxes, buttons, table rows and the
// editor's arrays share this order, as does kGroupTexts.
const char *const kGroupNames[5] = {"Tak", "Söder", "Öster", "Väster", "Norr"};
// The factor boxes Solv(0..3) hold direct cold, direct warm, diffuse cold, diffuse warm.

void setBackground(QWidget *w, const QColor &colour) {
    // Only the Base role, the fill of a line edit, is changed; the rest of the widget's palette is
    // kept.
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, colour);
    w->setPalette(palette);
}

// Narrowed to float, the type the editor stores, before it is written with the user's decimal
// sign. typed() is the way back.
QString number(double v, const Services &services) {
    return QString::fromStdString(vb::CStr(static_cast<float>(v), services.numberFormat().decimalSign));
}

float typed(const QLineEdit *box, const Services &services) {
    return static_cast<float>(NumValue(box->text().toStdString(), services));
}

} // namespace

// The result refers to the caller's prompt, level, type list and flag, so these must outlive it.
// It sets no stamp, and okClicked does without one.
SolSkPar::Context SolSkPar::contextOf(const RequiredFunction<ProgramContext(Prompt &prompt)> &program,
                                      Prompt &prompt, ShadeDeviceLevel &working,
                                      std::array<float, 6> &stdTypeWin, std::int16_t &sameAllEdit,
                                      int editedGroup, std::int16_t *optionalLastGroup) {
    return Context{program(prompt), working, stdTypeWin, sameAllEdit, editedGroup, optionalLastGroup};
}

// The parameter has been moved from by the time editor_ is built, hence the editor takes its
// references from context_.
SolSkPar::SolSkPar(Context context, QWidget *parent)
    : plat::Form("SolSkPar", parent), ui_(std::make_unique<Ui::SolSkPar>()), context_(std::move(context)),
      editor_(context_.working, context_.stdTypeWin, context_.sameAllEdit, context_.editedGroup,
              context_.climateLow, context_.climateHigh) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    // Must come before translate(), the connections and Load(), which all go through these arrays.
    gatherArrays();
    // The graphs keep their size, so what is drawn before the window is laid out stays.
    for (plat::PictureBox *p : {ui_->Pic, ui_->Graph2})
        p->resize(p->minimumSize());
    translate();
    ui_->SSTab1->setCurrentWidget(ui_->tabAdvanced);
    ui_->Panels->setCurrentWidget(ui_->EditPanel);
    ui_->ValueTable->hide();
    ui_->Rim->setChecked(false);

    // clicked comes only from the user, so Load() and typedStandardValue() can check a button
    // without starting chooseStandard(). Facades start at 1, as the roof has no standard types.
    for (int n = 1; n <= 4; ++n)
        for (int t = 0; t <= 5; ++t)
            connect(standard(n, t), &QRadioButton::clicked, this, [this, n, t] { chooseStandard(n, t); });
    for (int i = 0; i <= 5; ++i) {
        QLineEdit *ta = TA[static_cast<size_t>(i)];
        ta->installEventFilter(this);
        // textChanged also fires when chooseStandard() fills the boxes; the flag lets only changes
        // made while a TA box has the focus through.
        connect(ta, &QLineEdit::textChanged, this, [this] {
            if (FocusTA)
                typedStandardValue();
        });
    }
    // FocusBox numbers the advanced boxes from 1: Solv(0) to Solv(3) are 1 to 4, the low limit is
    // 5 and the high limit 6.
    for (int i = 0; i <= 3; ++i) {
        QLineEdit *solv = Solv[static_cast<size_t>(i)];
        solv->installEventFilter(this);
        connect(solv, &QLineEdit::textChanged, this, [this, i] {
            if (FocusBox == i + 1)
                typedAdvanced(i + 1);
        });
    }
    for (QLineEdit *limit : {ui_->Temp_Low, ui_->Temp_High}) {
        limit->installEventFilter(this);
        const int focus = limit == ui_->Temp_Low ? 5 : 6;
        connect(limit, &QLineEdit::textChanged, this, [this, focus] {
            if (FocusBox == focus)
                typedAdvanced(focus);
        });
    }
    connect(ui_->Rim, &QCheckBox::clicked, this, [this](bool on) { editor_.ReasonableOnly = on; });
    // The editor is changed first, because applySame() shows the editor's state and not the box's.
    connect(ui_->Same, &QCheckBox::clicked, this, [this](bool on) {
        editor_.SetSame(on);
        applySame();
    });
    for (int i = 0; i <= 4; ++i) {
        connect(Facade[static_cast<size_t>(i)], &QCheckBox::clicked, this,
                [this, i](bool on) { editor_.Facade[static_cast<size_t>(i)] = on; });
        // The editor moves to group i first; Load() then fills all the boxes from it.
        connect(ShowData[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] {
            editor_.ShowData(i);
            Load();
        });
    }
    connect(ui_->Lookatall, &QPushButton::clicked, this, &SolSkPar::lookAtAll);
    // The table cells listen to textEdited, which setText does not emit, so filling the table from
    // the program does not count as an edit.
    for (int r = 0; r <= 4; ++r) {
        for (int c = 0; c < 6; ++c)
            connect(cell(r, c), &QLineEdit::textEdited, this, [this, r, c](const QString &t) {
                editor_.EditCell(r, c, static_cast<float>(NumValue(t.toStdString(), context_.services)));
                DrawGraph2(r);
            });
        connect(ReadData[static_cast<size_t>(r)], &QPushButton::clicked, this, [this, r] { readRow(r); });
        connect(SetData[static_cast<size_t>(r)], &QPushButton::clicked, this, [this, r] { setRow(r); });
    }
    connect(ui_->OK2, &QPushButton::clicked, this, &SolSkPar::tableOk);
    connect(ui_->ok, &QPushButton::clicked, this, &SolSkPar::okClicked);
    // Closes without setting accepted_, and edit() then drops the copies.
    connect(ui_->cancel, &QPushButton::clicked, this, &QWidget::close);
    Load();
}

// The control arrays, gathered from the form once.
void SolSkPar::gatherArrays() {
    Facade = {ui_->Facade_0, ui_->Facade_1, ui_->Facade_2, ui_->Facade_3, ui_->Facade_4};
    ShowData = {ui_->ShowData_0, ui_->ShowData_1, ui_->ShowData_2, ui_->ShowData_3, ui_->ShowData_4};
    ReadData = {ui_->ReadData_0, ui_->ReadData_1, ui_->ReadData_2, ui_->ReadData_3, ui_->ReadData_4};
    SetData = {ui_->SetData_0, ui_->SetData_1, ui_->SetData_2, ui_->SetData_3, ui_->SetData_4};
    RowName = {ui_->RowName_0, ui_->RowName_1, ui_->RowName_2, ui_->RowName_3, ui_->RowName_4};
    // The roof has no standard types: StdName[0] stays null and StdSel[0] is not filled, so loops
    // over them start at 1.
    StdName = {nullptr, ui_->StdName_1, ui_->StdName_2, ui_->StdName_3, ui_->StdName_4};
    SolvHead = {ui_->SolvHead_0, ui_->SolvHead_1, ui_->SolvHead_2, ui_->SolvHead_3};
    ColHead = {ui_->ColHead_0, ui_->ColHead_1, ui_->ColHead_2,
               ui_->ColHead_3, ui_->ColHead_4, ui_->ColHead_5};
    TA = {ui_->TA_0, ui_->TA_1, ui_->TA_2, ui_->TA_3, ui_->TA_4, ui_->TA_5};
    Solv = {ui_->Solv_0, ui_->Solv_1, ui_->Solv_2, ui_->Solv_3};
    StdSel[1] = {ui_->StdSel1_0, ui_->StdSel1_1, ui_->StdSel1_2,
                 ui_->StdSel1_3, ui_->StdSel1_4, ui_->StdSel1_5};
    StdSel[2] = {ui_->StdSel2_0, ui_->StdSel2_1, ui_->StdSel2_2,
                 ui_->StdSel2_3, ui_->StdSel2_4, ui_->StdSel2_5};
    StdSel[3] = {ui_->StdSel3_0, ui_->StdSel3_1, ui_->StdSel3_2,
                 ui_->StdSel3_3, ui_->StdSel3_4, ui_->StdSel3_5};
    StdSel[4] = {ui_->StdSel4_0, ui_->StdSel4_1, ui_->StdSel4_2,
                 ui_->StdSel4_3, ui_->StdSel4_4, ui_->StdSel4_5};
    // The columns of a row are direct and diffuse factor, the two temperatures, then direct and
    // diffuse factor again. tableOk() and setRow() pass values to the editor in this order.
    cells[0] = {ui_->Datadir1_0,  ui_->Datadiff1_0, ui_->Datatemp1_0,
                ui_->Datatemp2_0, ui_->Datadir2_0,  ui_->Datadiff2_0};
    cells[1] = {ui_->Datadir1_1,  ui_->Datadiff1_1, ui_->Datatemp1_1,
                ui_->Datatemp2_1, ui_->Datadir2_1,  ui_->Datadiff2_1};
    cells[2] = {ui_->Datadir1_2,  ui_->Datadiff1_2, ui_->Datatemp1_2,
                ui_->Datatemp2_2, ui_->Datadir2_2,  ui_->Datadiff2_2};
    cells[3] = {ui_->Datadir1_3,  ui_->Datadiff1_3, ui_->Datatemp1_3,
                ui_->Datatemp2_3, ui_->Datadir2_3,  ui_->Datadiff2_3};
    cells[4] = {ui_->Datadir1_4,  ui_->Datadiff1_4, ui_->Datatemp1_4,
                ui_->Datatemp2_4, ui_->Datadir2_4,  ui_->Datadiff2_4};
}

SolSkPar::~SolSkPar() = default;

bool SolSkPar::edit(Context context, QWidget *owner) {
    // The dialog works on copies; only an accepting OK writes them back.
    ShadeDeviceLevel level = context.working;
    // The dialog's context refers to these locals, so edit() relies on showModal() returning only
    // after the dialog has closed.
    std::array<float, 6> types = context.stdTypeWin;
    std::int16_t sameAll = context.sameAllEdit;
    auto *dialog = new SolSkPar(Context{static_cast<const ProgramContext &>(context), level, types, sameAll,
                                        context.editedGroup, nullptr, context.optionalStamp},
                                owner);
    bool accepted = false;
    int group = 0;
    // The result and the group are read here, while the dialog still exists; its pointer is not
    // used after this.
    plat::showModal(dialog, [&] {
        accepted = dialog->result() == QDialog::Accepted;
        group = dialog->editor().Group();
    });
    // The group last shown is reported after a cancelled dialog too.
    if (context.optionalLastGroup)
        *context.optionalLastGroup = static_cast<std::int16_t>(group);
    if (!accepted)
        return false;
    // The context's members are references, so these assignments reach the caller's own data.
    context.working = level;
    context.stdTypeWin = types;
    context.sameAllEdit = sameAll;
    return true;
}

// Null outside facades 1 to 4 and types 0 to 5. Load() depends on this for stored types that have
// no button.
QRadioButton *SolSkPar::standard(int facade, int type) const {
    if (facade < 1 || facade > 4 || type < 0 || type > 5)
        return nullptr;
    return StdSel[static_cast<size_t>(facade)][static_cast<size_t>(type)];
}

// Null outside rows 0 to 4 and columns 0 to 5. The callers here stay within that range and use the
// result unchecked.
QLineEdit *SolSkPar::cell(int row, int column) const {
    if (row < 0 || row > 4 || column < 0 || column > 5)
        return nullptr;
    return cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// The language's text n, or the design words when the language has none.
std::string SolSkPar::text(int n, const char *design) const {
    const std::string t = context_.text(n);
    return t.empty() ? std::string(design) : t;
}

void SolSkPar::translate() {
    // With an empty design text a missing translation comes back empty, and the caption from the
    // form is then kept. Labels and buttons share no setText, hence the two casts; check boxes are
    // buttons here.
    auto set = [this](QWidget *w, int n) {
        const QString caption = QString::fromStdString(text(n, ""));
        if (caption.isEmpty())
            return;
        if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(caption);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setText(caption);
    };
    setWindowTitle(QString::fromStdString(text(3015, "Solskydds Parametrar")));
    set(ui_->ok, 286);
    set(ui_->cancel, 287);
    set(ui_->OK2, 286);
    set(ui_->Rim, 3460);
    set(ui_->Same, 3527);
    set(ui_->Lookatall, 624);
    for (int i : {0, 1})
        set(SolvHead[static_cast<size_t>(i)], 1138);
    for (int i : {2, 3})
        set(SolvHead[static_cast<size_t>(i)], 1137);
    for (int g = 0; g <= 4; ++g) {
        set(Facade[static_cast<size_t>(g)], kGroupTexts[g]);
        set(ShowData[static_cast<size_t>(g)], 623);
        set(RowName[static_cast<size_t>(g)], kGroupTexts[g]);
        set(ReadData[static_cast<size_t>(g)], 632);
        set(SetData[static_cast<size_t>(g)], 631);
    }
    for (int n = 1; n <= 4; ++n)
        set(StdName[static_cast<size_t>(n)], kGroupTexts[n]);
    // The first and the last pair of columns share their heads; PartHead_0 and PartHead_1 tell the
    // two parts apart.
    constexpr int heads[6] = {627, 628, 629, 630, 627, 628};
    for (int c = 0; c < 6; ++c)
        set(ColHead[static_cast<size_t>(c)], heads[c]);
    set(ui_->PartHead_0, 625);
    set(ui_->PartHead_1, 626);
}

// Setting the text emits textChanged when it differs, so a box whose focus flag is still set sends
// the value back to the editor.
void SolSkPar::setBox(QLineEdit *b, double value) {
    b->setText(number(value, context_.services));
}

void SolSkPar::Load() {
    const int g = editor_.Group();
    // A construction type's limits pass through unchanged: their boxes are covered.
    ui_->LimitRow->setVisible(g >= 0);
    // Fills the buffer, flags and selected types that the rest of this method shows, so it must
    // run before them.
    editor_.Load();
    ui_->Same->setChecked(editor_.Same);
    applySame();
    for (int n = 1; n <= 4; ++n) {
        QRadioButton *option = standard(n, editor_.Selected[static_cast<size_t>(n)]);
        if (option == nullptr) // a stored type outside 0..5 selects none
            continue;
        // Keeps the button silent while it is checked to match the stored type.
        const QSignalBlocker block(option);
        option->setChecked(true);
    }
    setBox(ui_->Temp_Low, editor_.EditLow);
    setBox(ui_->Temp_High, editor_.EditHigh);
    for (int i = 0; i <= 3; ++i)
        setBox(Solv[static_cast<size_t>(i)], editor_.EditFactor[static_cast<size_t>(i)]);
    ui_->Rim->setChecked(editor_.ReasonableOnly);
    DrawLimitGraph();
}

void SolSkPar::applySame() {
    // A construction type (a negative group) has no facades to choose between, so the facade
    // controls are left as they are.
    if (editor_.Group() < 0)
        return;
    const bool same = editor_.Same;
    ui_->FacadeLabel->setVisible(!same);
    ui_->Lookatall->setVisible(!same);
    for (int i = 0; i <= 4; ++i) {
        auto *facade = Facade[static_cast<size_t>(i)];
        facade->setVisible(!same);
        facade->setChecked(editor_.Facade[static_cast<size_t>(i)]);
        ShowData[static_cast<size_t>(i)]->setVisible(!same);
    }
}

// Applies standard type 0 to 5 to one facade and shows its values twice: in the six TA boxes and,
// reordered, in the advanced boxes.
void SolSkPar::chooseStandard(int facade, int type) {
    const std::array<float, 2> shown = editor_.ChooseStandard(facade, type);
    // setChecked emits no clicked, so SetSame() is not called here; applySame() shows or hides the
    // facade controls by the editor's own flag.
    ui_->Same->setChecked(false);
    applySame();
    // A limit box that last had the focus takes the shown limit into the buffer.
    setBox(ui_->Temp_Low, shown[0]);
    setBox(ui_->Temp_High, shown[1]);
    // This label is also the record of which facade the TA boxes belong to; directionFacade()
    // reads it back.
    ui_->Direction->setText(QString::fromStdString(text(kGroupTexts[facade], kGroupNames[facade])));
    const std::array<float, 6> stored = editor_.StandardValues(facade);
    for (int i = 0; i <= 5; ++i)
        setBox(TA[static_cast<size_t>(i)], stored[static_cast<size_t>(i)]);
    // The TA boxes hold the cold pair, the limits and the warm pair, while Solv goes by direct and
    // diffuse. Solv(1), direct warm, therefore takes TA(4), and Solv(2), diffuse cold, takes
    // TA(1).
    constexpr int fromTA[4] = {0, 4, 1, 5};
    for (int i = 0; i <= 3; ++i)
        Solv[static_cast<size_t>(i)]->setText(TA[static_cast<size_t>(fromTA[i])]->text());
    ui_->Rim->setChecked(editor_.ReasonableOnly);
    ui_->ValueTable->show();
    DrawLimitGraph();
}

// Finds the facade by comparing the label with the same texts chooseStandard() put there, so both
// must build them alike. If two facades had the same text, the lower number would win. 0 means
// that no facade matches.
int SolSkPar::directionFacade() const {
    const QString shown = ui_->Direction->text();
    for (int n = 1; n <= 4; ++n)
        if (shown == QString::fromStdString(text(kGroupTexts[n], kGroupNames[n])))
            return n;
    return 0;
}

// Runs at each change in a TA box and stores the six values as the facade's own. Without a
// matching facade nothing is stored.
void SolSkPar::typedStandardValue() {
    const int n = directionFacade();
    if (n == 0)
        return;
    // All six boxes are read, not just the changed one, as the editor takes the values as a set.
    std::array<float, 6> values{};
    for (int i = 0; i <= 5; ++i)
        values[static_cast<size_t>(i)] = typed(TA[static_cast<size_t>(i)], context_.services);
    editor_.TypeStandardValues(n, values);
    // Type 5 is the facade's own values: typing for facade 1 checks StdSel1_5. The index is within
    // range, since n is 1 to 4 here.
    QRadioButton *own = standard(n, 5);
    const QSignalBlocker block(own);
    own->setChecked(true);
}

// Takes the typed box into the buffer by its FocusBox number: 5 and 6 are the limits, 1 to 4 the
// factors 0 to 3. The graph is redrawn after each change.
void SolSkPar::typedAdvanced(int focus) {
    if (focus == 5) {
        editor_.EditLow = typed(ui_->Temp_Low, context_.services);
    } else if (focus == 6) {
        editor_.EditHigh = typed(ui_->Temp_High, context_.services);
    } else {
        QLineEdit *solv = Solv[static_cast<size_t>(focus - 1)];
        // A refused factor turns the box red. The typed text stays until the focus leaves, when
        // eventFilter() puts the buffer's value back.
        if (!editor_.TypeFactor(focus - 1, typed(solv, context_.services)))
            setBackground(solv, QColor(255, 0, 0));
    }
    DrawLimitGraph();
}

bool SolSkPar::eventFilter(QObject *watched, QEvent *event) {
    const QString name = watched->objectName();
    // The box number comes from the object name: Solv_2 gives FocusBox 3. Leaving a TA box clears
    // FocusTA, but FocusBox is kept until another advanced box gets the focus, which
    // chooseStandard() makes use of.
    if (event->type() == QEvent::FocusIn) {
        if (name.startsWith(QLatin1String("TA_")))
            FocusTA = true;
        else if (name.startsWith(QLatin1String("Solv_")))
            FocusBox = name.mid(5).toInt() + 1;
        else if (watched == ui_->Temp_Low)
            FocusBox = 5;
        else if (watched == ui_->Temp_High)
            FocusBox = 6;
    } else if (event->type() == QEvent::FocusOut) {
        if (name.startsWith(QLatin1String("TA_")))
            FocusTA = false;
        else if (name.startsWith(QLatin1String("Solv_"))) {
            // The box shows what the buffer holds again.
            const int i = name.mid(5).toInt();
            auto *solv = static_cast<QLineEdit *>(watched);
            setBox(solv, editor_.EditFactor[static_cast<size_t>(i)]);
            // White comes last, because setBox() can run typedAdvanced() again while FocusBox
            // still names this box.
            setBackground(solv, Qt::white);
        }
    }
    // The filter only observes; the event goes on to the base class, so the boxes keep their
    // normal focus behaviour.
    return plat::Form::eventFilter(watched, event);
}

void SolSkPar::DrawLimitGraph() {
    plat::PictureBox *pic = ui_->Pic;
    Canvas &c = pic->canvas();
    // The qualifier is needed because this method hides the free function of the same name. The
    // function draws the curve and returns which captions fit the limits.
    const LimitGraphTexts t = qel::DrawLimitGraph(c, editor_.EditLow, editor_.EditHigh, editor_.EditFactor);
    auto caption = [this](int n, const char *design) { return QString::fromStdString(text(n, design)); };
    // With 0 the label keeps the text it has.
    if (t.Label1 != 0)
        ui_->Label1->setText(t.Label1 == 1141 ? caption(1141, "Den övre gränsen ligger under den nedre!")
                                              : caption(3021, "Gränser i utetemperatur"));
    ui_->Label4->setText(t.equal ? caption(1140, "Lika gränser") : caption(1142, "Under den nedre gränsen"));
    ui_->Label5->setText(t.equal ? QStringLiteral(".") : caption(1143, "Över den övre gränsen"));
    // Reversed limits turn both boxes red and ordered ones turn them white; with equal limits the
    // colours stay as they were.
    if (!t.equal)
        for (QLineEdit *limit : {ui_->Temp_Low, ui_->Temp_High})
            setBackground(limit, t.reversed ? QColor(255, 0, 0) : QColor(Qt::white));
    // The picture's fixed texts.
    c.setFontName("Arial");
    c.setFontSize(7);
    c.setForeColor(kBlack);
    // Positions are in the graph's own coordinates, not pixels. Each text comes from the language,
    // with the words here as its fallback.
    const struct {
        double x, y;
        int n;
        const char *design;
    } fixed[] = {{5, 1.19, 3018, "Odämpad instrålning"},
                 {-20, -0.04, 3019, "Ingen instrålning"},
                 {-49, 1.19, 3020, "Mer Ljusgenom- släpplighet"},
                 {-10, 0.1, 1004, "Utetemperatur"}};
    for (const auto &f : fixed) {
        c.setCurrentX(f.x);
        c.setCurrentY(f.y);
        c.printText(text(f.n, f.design));
    }
    pic->refresh();
}

// Highlights the given table row and draws its curve, so the marked row and the graph belong
// together.
void SolSkPar::DrawGraph2(int row) {
    for (int r = 0; r <= 4; ++r)
        for (int col = 0; col < 6; ++col)
            setBackground(cell(r, col), r == row ? QColor(255, 255, 192) : QColor(Qt::white));
    plat::PictureBox *pic = ui_->Graph2;
    Canvas &c = pic->canvas();
    // Drawn from the working level and not from the boxes, which is why callers pass a changed
    // cell to EditCell() before they come here.
    qel::DrawGraph2(c, context_.working, row);
    c.setFontName("Arial");
    c.setFontSize(7);
    for (int t = -50; t <= 50; t += 10) {
        // A label starts 2 units left of its mark, so 20 is written at 18. The ends are
        // exceptions: -50 starts on its mark, and 50 starts at 40 because its text also carries
        // the unit.
        c.setCurrentX(t == 50 ? 40.0 : t == -50 ? -50.0 : t - 2.0);
        c.setCurrentY(-0.12);
        c.printText(t == 50 ? "50 [°C]" : std::to_string(t));
    }
    c.setCurrentX(-49);
    c.setCurrentY(1.1);
    c.printText(text(633, "opåverkad (=1)"));
    c.setCurrentX(-49);
    c.setCurrentY(0.1);
    c.printText(text(634, "fullständigt (=0)"));
    pic->refresh();
}

void SolSkPar::lookAtAll() {
    // Asks only when the buffer differs from a checked facade. Yes writes the buffer to the
    // checked facades before the table is filled, so the rows show it; any other answer leaves
    // them as stored.
    if (editor_.CheckedFacadesDifferFromBuffer() &&
        context_.services.prompt().messageBox("Do you whant to use new data?", MsgButtons::YesNo, MsgIcon::None,
                                    "Save") == MsgResult::Yes)
        editor_.WriteBufferToCheckedFacades();
    for (int r = 0; r <= 4; ++r) {
        const std::array<float, 6> values = editor_.TableRow(r);
        for (int col = 0; col < 6; ++col)
            setBox(cell(r, col), values[static_cast<size_t>(col)]);
    }
    editor_.OpenTable();
    ui_->Panels->setCurrentWidget(ui_->AllData);
    DrawGraph2(0);
}

// Keeps the row as text, so setRow() shows it in another row exactly as it was written here.
void SolSkPar::readRow(int row) {
    for (int col = 0; col < 6; ++col)
        RowCopy[static_cast<size_t>(col)] = cell(row, col)->text();
    DrawGraph2(row);
}

void SolSkPar::setRow(int row) {
    for (int col = 0; col < 6; ++col) {
        const QString &t = RowCopy[static_cast<size_t>(col)];
        // setText below emits no textEdited, so the value has to be given to the editor here.
        editor_.EditCell(row, col, static_cast<float>(NumValue(t.toStdString(), context_.services)));
        cell(row, col)->setText(t);
    }
    DrawGraph2(row);
}

void SolSkPar::tableOk() {
    // An unchanged table only leads back to the edit panel, and the dialog stays open. A changed
    // one is stored and closes the dialog as accepted.
    if (!editor_.TableChanged) {
        ui_->Panels->setCurrentWidget(ui_->EditPanel);
        return;
    }
    // The rows are read from the boxes again, all 30 cells, and handed over in one call.
    std::array<std::array<float, 6>, 5> rows{};
    for (int r = 0; r <= 4; ++r)
        for (int col = 0; col < 6; ++col)
            rows[static_cast<size_t>(r)][static_cast<size_t>(col)] = typed(cell(r, col), context_.services);
    editor_.TableOk(rows);
    accepted_ = true;
    close();
}

// Reversed limits stop the Ok with a message. Factors outside the range only raise a question, and
// the dialog can still be accepted.
void SolSkPar::okClicked() {
    std::string outside;
    const ShadeDeviceEditor::Check check = editor_.CheckOk(&outside);
    if (check == ShadeDeviceEditor::Check::ReversedLimits) {
        context_.services.tell(text(1144, "") + "\n" + text(1145, ""));
        return;
    }
    // Yes returns to the dialog to correct the factors; any other answer accepts them as they are.
    // The text in brackets is what CheckOk() wrote into outside.
    if (check == ShadeDeviceEditor::Check::FactorsOutside &&
        context_.services.prompt().messageBox(text(1146, "") + " (" + outside + ")\r" + text(4042, ""),
                                    MsgButtons::YesNo, MsgIcon::None, "?") == MsgResult::Yes)
        return;
    // Accept() stands first because it must run even when there is no stamp. In a dialog run by
    // edit() the stamp is called before the caller's data has been written back.
    if (editor_.Accept() && context_.optionalStamp)
        context_.optionalStamp();
    accepted_ = true;
    close();
}

} // namespace qel
