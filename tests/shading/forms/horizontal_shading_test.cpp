#include "shading/forms/horizontal_shading.h"

#include "shading/horizon_file.h"
#include "shading/sun_path_module.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

namespace {

using qel::HorizontalShading;
using qel::ShadingFactor;

class HorizonEditor : public ::testing::Test {
protected:
    HorizonEditor() {
        target.Reset();
        target.WorkingMode = 5;
        context.latitude = 59;
        context.module = &noModule;
        context.accepted = [this] { ++accepted; };
        context.tell = [this](const QString &t) { told.push_back(t.toStdString()); };
        context.ask = [this](const QString &) { return answer; };
    }
    template <class W> W *child(QWidget &w, const char *name) {
        W *found = w.findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    qeltest::TempDir dir;
    qel::SunPathModule noModule{dir.path() / "none"};
    ShadingFactor target;
    HorizontalShading::Context context;
    int accepted = 0;
    std::vector<std::string> told;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

TEST_F(HorizonEditor, AddsAPartCalculatesAndHandsTheHorizonBackOnOk) {
    HorizontalShading d(target, context);
    auto *list = child<QListWidget>(d, "PointList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Horizont - 0 -180 grader till 180 grader ");
    d.Add();
    child<QLineEdit>(d, "names")->setText("Skog");
    d.value(0)->setText("-90");
    d.value(1)->setText("90");
    d.value(2)->setText("20");
    d.value(3)->setText("20");
    child<QPushButton>(d, "ok")->click(); // the part edit: added and calculated, the dialog stays
    EXPECT_EQ(d.OkMode(), 0);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text().toStdString(), "Skog -90 grader till 90 grader ");
    EXPECT_EQ(d.working().Actual, 1);
    EXPECT_LT(d.working().ShadingFactors(1, 1, 2), 0.9f); // the winter sun is low in the south
    EXPECT_EQ(target.NrOfPart(), 0);                      // not yet handed back
    EXPECT_EQ(accepted, 0);

    child<QPushButton>(d, "ok")->click();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(target.NrOfPart(), 1);
    EXPECT_EQ(target.Part[1].Name, "Skog");
    EXPECT_EQ(target.EditData, 1);
    EXPECT_EQ(target.Name, "Horisont för byggnad");
}

TEST_F(HorizonEditor, CancelAndAnUnansweredQuestionKeepTheHorizon) {
    const ShadingFactor before = target;
    {
        HorizontalShading d(target, context);
        d.Add();
        child<QPushButton>(d, "cancel")->click(); // drops the part edit only
        EXPECT_EQ(d.working().NrOfPart(), 0);
        d.working().Actual = 0;
        answer = QMessageBox::Cancel;
        child<QPushButton>(d, "ok")->click();
        EXPECT_EQ(accepted, 0);
        child<QPushButton>(d, "cancel")->click();
    }
    EXPECT_TRUE(target == before);
}

TEST_F(HorizonEditor, TypedFactorsAreManualAndDamagedFilesAreRefused) {
    HorizontalShading d(target, context);
    d.factor(1, 1)->setFocus();
    d.factor(1, 1)->selectAll();
    d.factor(1, 1)->insert("0.5"); // direct winter, south
    EXPECT_TRUE(child<QCheckBox>(d, "Manual")->isChecked());
    EXPECT_EQ(d.working().ShadingFactors(1, 1, 2), 0.5f);

    ShadingFactor other;
    other.Reset();
    other.Part[0].Name = "Åsen";
    ASSERT_TRUE(qel::WriteHorizonFile(dir / "h.txt", other));
    std::string bytes = plat::readFileBytes(dir / "h.txt");
    std::ofstream(dir / "short.txt", std::ios::binary) << bytes.substr(0, 300);
    EXPECT_FALSE(d.loadFile(dir / "short.txt"));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(d.working().ShadingFactors(1, 1, 2), 0.5f); // nothing changed
    ASSERT_TRUE(d.loadFile(dir / "h.txt"));
    EXPECT_EQ(child<QListWidget>(d, "PointList")->item(0)->text().toStdString(),
              "Åsen -180 grader till 180 grader ");
    EXPECT_TRUE(d.saveFile(dir / "again.txt"));
    EXPECT_EQ(qel::ReadHorizonFile(dir / "again.txt").Part[0].Name, "Åsen");
}

TEST_F(HorizonEditor, LooksLikeAWorkingWindow) {
    target.AddPart([] {
        qel::ShadingFactorData p;
        p.Name = "Hus";
        p.AngleLow = -30;
        p.AngleHigh = 30;
        p.TopAngleLow = p.TopAngleHigh = 25;
        p.OpacTopAngleLow = p.OpacTopAngleHigh = p.OpacBottomAngleLow = p.OpacBottomAngleHigh = 1;
        return p;
    }());
    HorizontalShading d(target, context);
    d.show();
    d.Change(1);
    QApplication::processEvents();
    const QImage picture = d.grab().toImage();
    const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) / "qel_horizon_editor.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string())));
    std::cout << "horizon editor picture: " << png.string() << "\n";

    std::vector<QWidget *> controls;
    for (QWidget *w : d.findChildren<QWidget *>())
        if (w->isVisible() &&
            (qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w) ||
             qobject_cast<QLabel *>(w) || qobject_cast<QListWidget *>(w)))
            controls.push_back(w);
    ASSERT_GT(controls.size(), 25u);
    auto rectOf = [&](QWidget *w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    for (QWidget *w : controls)
        EXPECT_TRUE(d.rect().contains(rectOf(w))) << w->objectName().toStdString();
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(rectOf(controls[i]).intersects(rectOf(controls[j])))
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
    for (QPushButton *b : d.findChildren<QPushButton *>())
        if (b->isVisible())
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
}

} // namespace
