#include "construction/forms/um_form.h"

#include "common/forms/window_slot.h"
#include "common/program_state.h"
#include "construction/number_texts.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"

#include <QKeyEvent>

#include <algorithm>

namespace qel {

namespace {

// A row count typed into a count box, as a 16-bit number.
int rowsOf(const QString &text) {
    return vb::CInt(std::clamp(textValue(text.toStdString()), -32768.0, 32767.0));
}

} // namespace

UM::UM(State &) : ConstructionForm("UM") {
    setCaption("Um");
    resize(plat::twipsToPixels(9600), plat::twipsToPixels(6600));
    auto *tabs = add<plat::TabControl>("SSTab");
    tabs->Move(120, 120, 9300, 5400);
    const char *captions[4] = {"Resultat/summa yta", "U-värden", "Linjära köldbryggor",
                               "Punktformiga köldbryggor"};
    std::array<QWidget *, 4> pages{};
    for (int p = 0; p < 4; ++p) {
        pages[static_cast<size_t>(p)] = new QWidget;
        tabs->addTab(pages[static_cast<size_t>(p)], QString::fromUtf8(captions[p]));
    }
    auto list = [this](const char *name, QWidget *page, double left, double width) {
        auto *l = add<plat::ListBox>(QString::fromUtf8(name), page);
        l->Move(left, 480, width, 3000);
        return l;
    };
    auto button = [this](const char *name, const char *caption, QWidget *page, double left, double top) {
        auto *b = add<plat::CommandButton>(QString::fromUtf8(name), page);
        b->setCaption(QString::fromUtf8(caption));
        b->Move(left, top, 1000, 375);
        return b;
    };
    // Tab 0: area groups.
    QWidget *p0 = pages[0];
    add<plat::TextBox>("Area_Nr", p0)->Move(120, 120, 800, 285);
    list("Area_VName", p0, 120, 3000);
    list("Area_VNr", p0, 3200, 600);
    list("Area_VArea", p0, 3900, 1200);
    auto *result = add<plat::Frame>("Resultat", p0);
    result->setCaption("Resultat");
    result->Move(5300, 480, 3800, 900);
    auto *umCaption = add<plat::Label>("UmCaption", result);
    umCaption->setCaption("Genomsnittlig värmegenomgångskoefficient Um =");
    umCaption->Move(120, 280, 2800, 285);
    add<plat::Label>("Umres", result)->Move(3000, 280, 700, 285);
    auto *useArea = add<plat::CheckBox>("UseArea", p0);
    useArea->setCaption("Använd de areor som anges i uvärdeslistan");
    useArea->Move(5300, 1500, 3800, 285);
    auto *sumPanel = add<plat::PictureBox>("SumAreaPanel", p0);
    sumPanel->Move(5300, 1900, 3800, 600);
    auto *sumCaption = add<plat::Label>("SumAreaCaption", sumPanel);
    sumCaption->setCaption("Summa area (se fliken uvärden)");
    sumCaption->Move(60, 60, 2600, 285);
    auto *sumValue = add<plat::Label>("SumAreaValue", sumPanel);
    sumValue->setCaption("0");
    sumValue->Move(2700, 60, 1000, 285);
    button("AreaAdd", "Add", p0, 120, 3600);
    button("AreaDelete", "Delete", p0, 1200, 3600);
    // Tab 1: U-value groups.
    QWidget *p1 = pages[1];
    add<plat::TextBox>("Uval_Nr", p1)->Move(120, 120, 800, 285);
    list("Uval_VName", p1, 120, 3000);
    list("Uval_VNr", p1, 3200, 600);
    list("Uval_VUval", p1, 3900, 1200);
    list("Uval_VArea", p1, 5200, 1200);
    button("UvalAdd", "Add", p1, 120, 3600);
    button("UvalDelete", "Delete", p1, 1200, 3600);
    button("UvalEdit", "Edit", p1, 2300, 3600);
    auto *editPic = add<plat::PictureBox>("UvalEditPic", p1);
    editPic->Move(6500, 480, 2600, 2400);
    auto *editCaption = add<plat::Label>("UvalEditCaption", editPic);
    editCaption->setCaption("Ändra uvätde nr");
    editCaption->Move(60, 60, 2400, 285);
    for (int i = 0; i < 4; ++i)
        addAt<plat::TextBox>("UvalEditText", i, editPic)->Move(60, 420 + i * 360, 2400, 285);
    button("UvalEditOk", "Ok", editPic, 60, 1900);
    button("UvalEditCancel", "Cancel", editPic, 1200, 1900);
    editPic->hide();
    // Tab 2: linear bridges.
    QWidget *p2 = pages[2];
    auto *lkNr = add<plat::TextBox>("LK_Nr", p2);
    lkNr->setText("-1");
    lkNr->Move(120, 120, 800, 285);
    list("LK_VName", p2, 120, 3000);
    list("LK_VNr", p2, 3200, 600);
    list("LK_VUval", p2, 3900, 1200);
    list("LK_VLength", p2, 5200, 1200);
    button("LKAdd", "Add", p2, 120, 3600);
    button("LKDelete", "Delete", p2, 1200, 3600);
    // Tab 3: point bridges.
    QWidget *p3 = pages[3];
    add<plat::TextBox>("PK_Nr", p3)->Move(120, 120, 800, 285);
    list("PK_VName", p3, 120, 3000);
    list("PK_VNr", p3, 3200, 600);
    list("PK_VUval", p3, 3900, 1200);
    button("PKAdd", "Add", p3, 120, 3600);
    button("PKDelete", "Delete", p3, 1200, 3600);

    auto *descript = add<plat::PictureBox>("Descript");
    add<plat::Image>("Descriptp", descript);
    descript->hide();
    auto *description = add<plat::CommandButton>("Description");
    description->setCaption("Description");
    description->Move(120, 5700, 1400, 375);
    auto *hide = add<plat::CommandButton>("HideCom");
    hide->setCaption("Hide");
    hide->Move(1600, 5700, 1000, 375);
    hide->hide();
    auto *ok = add<plat::CommandButton>("ok");
    ok->setCaption("ok");
    ok->Move(6800, 5700, 1200, 375);
    auto *cancel = add<plat::CommandButton>("Cancel");
    cancel->setCaption("Cancel");
    cancel->Move(8100, 5700, 1200, 375);

    connect(description, &QPushButton::clicked, this, [descript, hide] {
        descript->show();
        descript->raise();
        hide->show();
    });
    connect(hide, &QPushButton::clicked, this, [descript, hide] {
        descript->hide();
        hide->hide();
    });
    connect(find<plat::TextBox>("Area_Nr"), &QLineEdit::textChanged, this, [this] { Area_Nr_Change(); });
    connect(lkNr, &QLineEdit::textChanged, this, [this] { LK_Nr_Change(); });
    connect(find<plat::TextBox>("PK_Nr"), &QLineEdit::textChanged, this, [this] { PK_Nr_Change(); });
    connect(find<plat::TextBox>("Uval_Nr"), &QLineEdit::textChanged, this,
            [this] { find<plat::Label>("Umres")->setCaption(qs(LocalSummary().Value())); });
    for (const char *name : {"Area_VArea", "Area_VName", "Area_VNr"}) {
        auto *l = find<plat::ListBox>(name);
        connect(l, &QListWidget::itemPressed, this, [this, name, l] {
            ClickedList = name;
            const int row = l->currentRow();
            if (row >= 0)
                for (const char *other : {"Area_VArea", "Area_VName", "Area_VNr"})
                    if (std::string(other) != name)
                        find<plat::ListBox>(other)->setListIndex(row);
        });
    }
    find<plat::ListBox>("Area_VArea")->installEventFilter(this);
    for (const char *name : {"Uval_VArea", "Uval_VName", "Uval_VNr", "Uval_VUval"}) {
        auto *l = find<plat::ListBox>(name);
        connect(l, &QListWidget::itemPressed, this,
                [this, l] { ChosenUvalNr = static_cast<std::int16_t>(l->currentRow() + 1); });
    }
    connect(find<plat::CommandButton>("UvalEdit"), &QPushButton::clicked, this, [this] { UvalEdit_Click(); });
    connect(find<plat::CommandButton>("UvalEditOk"), &QPushButton::clicked, this,
            [this] { UvalEdit_Click(); });
    connect(find<plat::CommandButton>("UvalEditCancel"), &QPushButton::clicked, editPic, &QWidget::hide);
    connect(ok, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });

    find<plat::Label>("Umres")->setCaption(qs(LocalSummary().Value()));
}

void UM::resizeEvent(QResizeEvent *event) {
    ConstructionForm::resizeEvent(event);
    if (auto *d = find<plat::PictureBox>("Descript")) {
        // A window smaller than the margins keeps a picture of at least one pixel.
        const double h = std::max(plat::pixelsToTwips(height()) - 300, 15.0);
        const double w = std::max(plat::pixelsToTwips(width()) - 200, 15.0);
        d->Move(100, 100, w, h);
        if (auto *p = find<plat::Image>("Descriptp"))
            p->Move(0, 0, w, h);
    }
}

// Typing in the area column changes the area of the entry in the selected row.
bool UM::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyRelease && watched == find<plat::ListBox>("Area_VArea") &&
        ClickedList == "Area_VArea") {
        auto *l = find<plat::ListBox>("Area_VArea");
        const int row = l->currentRow();
        if (row >= 0) {
            LocalSummary().setArea_Bridge_Area(row + 1, static_cast<float>(textValue(str(l->List(row)))));
            find<plat::Label>("Umres")->setCaption(qs(LocalSummary().Value()));
        }
    }
    if (event->type() == QEvent::FocusOut && watched == find<plat::ListBox>("Area_VArea"))
        ClickedList = "unset";
    return ConstructionForm::eventFilter(watched, event);
}

void UM::Area_Nr_Change() {
    for (const char *name : {"Area_VName", "Area_VNr", "Area_VArea"})
        find<plat::ListBox>(name)->Clear();
    UmClass &u = LocalSummary();
    for (int b = 1; b <= u.Area_Bridge_Nr(); ++b) {
        find<plat::ListBox>("Area_VName")->AddItem(qs(u.Area_Bridge_Name(b)));
        find<plat::ListBox>("Area_VArea")->AddItem(qs(singleText(u.Area_Bridge_Area(b))));
    }
    find<plat::Label>("Umres")->setCaption(qs(u.Value()));
}

void UM::LK_Nr_Change() {
    for (const char *name : {"LK_VName", "LK_VNr", "LK_VUval", "LK_VLength"})
        find<plat::ListBox>(name)->Clear();
    UmClass &u = LocalSummary();
    const int n = rowsOf(find<plat::TextBox>("LK_Nr")->text());
    for (int i = 1; i <= n; ++i) {
        find<plat::ListBox>("LK_VName")->AddItem(qs(u.Length_Bridge_Name(i)));
        find<plat::ListBox>("LK_VUval")->AddItem(qs(singleText(u.Length_Bridge_Uvalue(i))));
        find<plat::ListBox>("LK_VLength")->AddItem(qs(singleText(u.Length_Bridge_Length(i))));
    }
    find<plat::Label>("Umres")->setCaption(qs(u.Value()));
}

// Only the entries the summary's tables hold are listed. Touching a point entry checks the list up to it,
// so a row above the count becomes a default point entry of this form's own summary.
void UM::PK_Nr_Change() {
    for (const char *name : {"PK_VName", "PK_VNr", "PK_VUval"})
        find<plat::ListBox>(name)->Clear();
    UmClass &u = LocalSummary();
    const int n = std::min(rowsOf(find<plat::TextBox>("PK_Nr")->text()), u.pointTableBound());
    for (int i = 1; i <= n; ++i) {
        u.Point_Bridge_Check(static_cast<std::int16_t>(i));
        find<plat::ListBox>("PK_VName")->AddItem(qs(u.Point_Bridge_Name(i)));
        find<plat::ListBox>("PK_VUval")->AddItem(qs(singleText(u.Point_Bridge_Uvalue(i))));
    }
    find<plat::Label>("Umres")->setCaption(qs(u.Value()));
}

void UM::UvalEdit_Click() {
    if (ChosenUvalNr < 1)
        ask("Du måste välja någon att ändra i");
}

UM &showUM() {
    auto &slot = windowSlot<UM>();
    UM &form = slot.load();
    form.show();
    form.raise();
    return form;
}

} // namespace qel
