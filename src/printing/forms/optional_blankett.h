#pragma once
// "Blankett": the editor of the header the printed input sheets carry, thirty captioned boxes of three
// columns and ten rows, each with what it prints. It edits a copy in its controls; "ok" writes the whole
// layout back, "cancel" leaves it, and "Restore orginal" writes the standard layout at once.
#include "common/prompt.h"
#include "common/required_function.h"
#include "platform/qt/form.h"
#include "printing/form_header_number.h"
#include "settings/header_layout.h"

#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class OptionalBlankett;
}

namespace qel {

class Language;

// What the editor needs of the program: the layout it edits, the language's texts, the values a box shows
// in the preview, the report catalogue's variables a box of kind "INDATA" may print, and who answers its
// question before a reset.
struct BlankettHost {
    PageHeaderLayout &layout;
    RequiredFunction<std::string(int)> texts;
    FormHeaderInputs preview;
    // The catalogue's name of variable n (1 to 91), and its value kind (4: one per facade).
    RequiredFunction<std::string(int)> variableName;
    RequiredFunction<int(int)> variableKind;
    Prompt &prompt;
};

class OptionalBlankett : public plat::Form {
    Q_OBJECT
public:
    OptionalBlankett(BlankettHost host, const Language *language, QWidget *parent = nullptr);
    ~OptionalBlankett() override;

    QGroupBox *FrameBox(int i) const;
    QComboBox *FrameIndata(int i) const;
    QCheckBox *Multiline(int i) const;
    QCheckBox *FrameBoxVisible(int i) const;
    QWidget *IndataFrame() const;
    QLineEdit *IndataText() const;
    QComboBox *InsetStadard() const;
    QWidget *INDATASELECTFRAME() const;
    QComboBox *SelecedIndata() const;
    QLineEdit *SelecedIndataIndex() const;
    QWidget *DirsFrame() const;
    QRadioButton *Direction(int d) const;
    QLabel *Label6() const;
    QWidget *Prew() const;
    QPushButton *HelpMe() const;
    QWidget *HelpPanel() const;
    QLabel *HelpLabel() const;
    QPushButton *HelpOk() const;
    QGroupBox *PrewFrB(int i) const;
    QLabel *PreFrBC(int i) const;
    int HeaderIndex(int i, int j) const { return headerIndex_[i][j]; }

    // The caption editor for box i, as a right press on it opens it.
    void editCaption(int i);
    // Enter in the caption box.
    void acceptCaption();
    void chooseKind(int i, int kind);
    void chooserOk();
    void setVisibility();
    void visibilityOk();
    // The preview of the boxes as they stand (current) or as stored.
    void preview(bool current);
    // Asks, and on Yes writes the standard layout and shows it.
    void reset();
    void store();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void sampleValue();

    std::unique_ptr<Ui::OptionalBlankett> ui_;
    BlankettHost host_;
    std::array<QGroupBox *, PageHeaderLayout::kCells> box_{};
    std::array<QComboBox *, PageHeaderLayout::kCells> kind_{};
    std::array<QCheckBox *, PageHeaderLayout::kCells> multiline_{};
    std::array<QCheckBox *, PageHeaderLayout::kCells> visible_{};
    std::array<QGroupBox *, PageHeaderLayout::kCells> previewBox_{};
    std::array<QLabel *, PageHeaderLayout::kCells> previewValue_{};
    std::array<std::array<int, 3>, PageHeaderLayout::kCells> headerIndex_{};
    int editFrame_ = 0;
    bool loading_ = false;
};

// The editor over host's layout in that language, modal.
void showOptionalBlankett(BlankettHost host, const Language &language, QWidget *parent = nullptr);

} // namespace qel
