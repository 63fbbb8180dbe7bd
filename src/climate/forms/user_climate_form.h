#pragma once
// The user-defined climate window: overwrites the working climate with a fixed temperature or a lower
// cut-off for the chosen day parts and temperature kinds, and shows the duration curves.
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qel {

struct ClimateGlobals;

class UserClimateCurve : public QWidget {
public:
    explicit UserClimateCurve(QWidget *parent);
    QImage image;

protected:
    void paintEvent(QPaintEvent *) override;
};

class UserClimate : public QWidget {
    Q_OBJECT
public:
    // Works on the working climate and the temperature rows of g; Strings gives language texts.
    explicit UserClimate(ClimateGlobals &g, std::function<std::string(int)> Strings = {},
                         QWidget *parent = nullptr);

    void Rita_kurva(int ignored = 1);
    void DrawCurv(int dayPart, int kind);
    void DoOneTemp(int dayPart, int kind);
    void DoOneTempCold(int dayPart, int kind);

    // The diagram as last drawn.
    const QImage &curveImage() const;

private:
    void modeClicked(int index);
    void levelList();
    void showImportExport(bool show);
    int periodChoice() const;
    int diagramChoice() const;
    // Map point of the diagram to a pixel of the image.
    QPointF toPixel(double x, double y) const;

    ClimateGlobals &g_;
    std::function<std::string(int)> strings_;
    std::array<QRadioButton *, 3> Period{};
    std::array<QRadioButton *, 3> Diagram{};
    std::array<QRadioButton *, 4> Mode{};
    std::array<QWidget *, 4> Modescreen{};
    std::array<QRadioButton *, 2> Autoscale{};
    QGroupBox *PeriodF = nullptr;
    QGroupBox *seldiagram = nullptr;
    QGroupBox *LockTemp = nullptr;
    QLineEdit *OneLevelTemp = nullptr;
    QLineEdit *OneLevelColdTemp = nullptr;
    QLineEdit *Text3 = nullptr;
    QComboBox *nivanr = nullptr;
    QLabel *DontshowSelect2 = nullptr;
    QLineEdit *maxv = nullptr;
    QLineEdit *minv = nullptr;
    QWidget *ImpExpPic = nullptr;
    UserClimateCurve *Kurva = nullptr;
    // The user scale of the diagram: left, right, top and bottom edges.
    double left_ = -5, right_ = 107, topEdge_ = 0, bottomEdge_ = 0;
};

} // namespace qel
