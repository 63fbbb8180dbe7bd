/*
 * Shows the schedule overview as a list and lets the user view or delete its schedules. Deletions
 * act on the overview's own group, and only OK hands that group to the program; Avbryt just
 * unloads. The list is redrawn from the overview's lines after each deletion. Viewing a line opens
 * a second schedule editor on the overview's group, held by this window and replaced at the next
 * viewing.
 */
#include "loads/forms/schema_viewer.h"

#include "loads/loads_globals.h"
#include "platform/qt/form_controls.h"
#include "ui_schema_viewer.h"

namespace qel {

Schema_Viewer::Schema_Viewer(State &state, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("Schema_Viewer"), parent), state_(state), context_(std::move(context)),
      ui_(std::make_unique<Ui::Schema_Viewer>()) {
    ui_->setupUi(this);
    adoptControls();
    overview_.open(context_.programGroup(), context_.inputs);
    auto *list = ui_->SchemaLista;
    // Row -1 means no selection; it is passed on to the overview too, and hides both buttons that
    // need a chosen line.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        overview_.select(row);
        ui_->View_->asWidget()->setVisible(row >= 0);
        ui_->Delete_->asWidget()->setVisible(row >= 0);
    });
    connect(ui_->Delete_, &QPushButton::clicked, this, [this] {
        overview_.deleteSelected([this] { return context_.askYesNo(context_.deleteQuestion); });
        Draw();
    });
    connect(ui_->Command3, &QPushButton::clicked, this, [this] {
        overview_.deleteAll([this] { return context_.askYesNo("Vill du ta bort alla schema?"); });
        Draw();
    });
    connect(ui_->View_, &QPushButton::clicked, this, [this] { View_Click(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        context_.setProgramGroup(overview_.handOver());
        Unload();
    });
    connect(ui_->Avbryt, &QPushButton::clicked, this, [this] { Unload(); });
    ui_->View_->asWidget()->hide();
    ui_->Delete_->asWidget()->hide();
    Draw();
}

// The editor is created without a parent, so this window must dispose of it. The QPointer is null
// if the editor has already gone.
Schema_Viewer::~Schema_Viewer() {
    if (editor_)
        editor_->deleteLater();
}

void Schema_Viewer::Draw() {
    auto *list = ui_->SchemaLista;
    // Clearing and refilling would otherwise emit currentRowChanged and move the overview's
    // selection during the redraw.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const auto &line : overview_.lines)
        list->addItem(QString::fromStdString(line));
    list->setCurrentRow(-1);
}

void Schema_Viewer::View_Click() {
    // viewSelected fills this context for the chosen line; when it returns false nothing is opened
    // and an editor already open stays.
    SecondEditorContext c;
    if (!overview_.viewSelected(context_.programGroup(), c))
        return;
    state_.editor.ScheNr = c.ScheNr;
    ScheduleEditorProgram program = context_.editorProgram();
    // The context is taken from program before program is moved into the editor below, so these
    // two steps can't change places.
    PowerSche::Context ec = program.contextOf(std::make_shared<SecondEditorOpener>(c), overview_.group);
    // At most one second editor is kept: the earlier one is scheduled for deletion before the
    // pointer takes the new one.
    if (editor_)
        editor_->deleteLater();
    editor_ = new PowerSche(state_.editor, std::move(program), std::move(ec));
    editor_->setObjectName(QStringLiteral("PowerSche_2"));
    editor_->setWindowTitle(QStringLiteral("Schema för internlaster"));
    editor_->openSchedule(c.ID);
    // Shown from the overview it stores nothing back through OK.
    editor_->setOkShown(c.Show_Ok != 0);
}

} // namespace qel
