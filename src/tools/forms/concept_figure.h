#pragma once
// The energy-concept help window: a fixed figure of the three system boundaries around a building's
// energy chain with example figures, and question-mark pictures that open an explanation panel over the
// whole window. Modal; it reads nothing of the project.
#include "platform/qt/form.h"

#include <map>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class DefinitationEnergyElectrical;
}

namespace qel {
class Language;

// A rectangle of the figure: filled, hatched (lines falling to the right) or empty, with a solid, dotted
// or no border, square or rounded. Its look comes from the form's properties fill, hatch, rounded, border.
class ConceptShape : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A 32 × 32 picture of the figure, drawn at its control's size: "ask" (the question-mark balloon),
// "arrow", "disc", "radiator" or "tap", from the form's property kind. A click is reported.
class ConceptPicture : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

class DefinitationEnergyElectrical : public plat::Form {
    Q_OBJECT
public:
    explicit DefinitationEnergyElectrical(Language &language, QWidget *parent = nullptr);
    ~DefinitationEnergyElectrical() override;

    ConceptPicture *AskMe(int index) const { return askMe_.at(index); }
    QWidget *Explain() const;
    QLabel *ExplainHeader() const;
    QLabel *ExplainText(int i) const;  // 1..4
    QLabel *ExplainTextH(int i) const; // 1..4
    QLabel *Header() const;
    QPushButton *Explaincancel() const;
    QPushButton *Cancel() const;
    // A click on question mark index.
    void AskMe_Click(int index);

private:
    std::unique_ptr<Ui::DefinitationEnergyElectrical> ui_;
    Language &language_;
    std::map<int, ConceptPicture *> askMe_;
};

// The "Begrepp" menu's entry "Byggnadens energi-användning".
void showDefinitationEnergyElectrical(Language &language);

} // namespace qel
