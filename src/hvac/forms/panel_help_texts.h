#pragma once
// The editor's help and explanation texts: the "?" buttons' texts in the information window, the panel of
// example flow diagrams, and the row click that gives a CAV system one hygiene flow for day and night.
#include "platform/qt/form.h"

#include <QFrame>
#include <QPointer>

#include <optional>
#include <string>

class QLineEdit;

namespace qel {

// A help button's text, and the heading it sets (kept for later texts while the window stays).
struct HelpText {
    std::string text;
    std::optional<std::string> heading;
};

// The text of help button `index` for the day type's system type (1 CAV, 2 VAV, 3 water-borne cooling,
// 4 exhaust air, 5 natural ventilation); inAirCaption is the caption of DiffrentInAirTemp(0).
HelpText EditorHelpText(int index, int systemType, const std::string &inAirCaption);

// The information window of the help buttons ("Infobox"): a heading and the text, until Cancel.
class HelpInfoBox : public plat::Form {
    Q_OBJECT
public:
    explicit HelpInfoBox(QWidget *owner = nullptr);
    void showText(const HelpText &help);
};

// "Förkl1": examples of the editor's flow diagram, each with its description.
class ExampleFlowPanel : public QFrame {
    Q_OBJECT
public:
    explicit ExampleFlowPanel(QWidget *parent = nullptr);
};

// The editor's help: help button 29 shows the example panel at the editor's top-left corner; every other
// index shows its text in the information window (made on first use, then kept).
class EditorHelp : public QObject {
    Q_OBJECT
public:
    explicit EditorHelp(QWidget *editor);
    void help(int index, int systemType, const std::string &inAirCaption = {});
    ExampleFlowPanel &examples() { return *examples_; }
    HelpInfoBox *infoBox() const { return infoBox_; }

private:
    QWidget *editor_;
    ExampleFlowPanel *examples_;
    QPointer<HelpInfoBox> infoBox_;
};

// The click on an input row: a CAV system takes the night hygiene flow as the day's too.
void ExplainClick(int systemType, QLineEdit &hygieneDay, const QLineEdit &hygieneNight);

} // namespace qel
