#include "common/forms/form_translation.h"
#include "common/forms/follow_language.h"

#include "common/forms/common_windows_state.h"
#include "common/forms/window_slot.h"
#include "platform/qt/form_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>

#include <exception>
#include <stdexcept>

namespace qel {

namespace {

QString q(const std::string &s) {
    return QString::fromStdString(s);
}

// One step of the translation: an error skips it and is remembered for the steps that depend on it.
class Steps {
public:
    template <class F> void run(F &&step) {
        try {
            step();
        } catch (const std::exception &) {
            failed_ = true;
        }
    }
    template <class F> void runIfClean(F &&step) {
        if (!failed_)
            run(step);
    }

private:
    bool failed_ = false;
};

class Translator {
public:
    explicit Translator(const Language &language)
        : language_(language), decimalSign_(language.Parent ? language.Parent->decimalSign() : ".") {}

    // Replaces target with the text of the number in source, when source reads as a number.
    template <class Set> void fromNumber(const QString &source, Set &&set) const {
        if (std::optional<std::int16_t> k = textNumber(source.toStdString(), decimalSign_))
            set(q(language_.Strings(*k)));
    }
    const Language &language() const { return language_; }

private:
    const Language &language_;
    std::string decimalSign_;
};

bool isPassiveKind(const QString &type) {
    static const QStringList kinds = {"PictureBox", "CommonDialog", "Timer",      "Line",      "ComboBox",
                                      "ListBox",    "Shape",        "HScrollBar", "VScrollBar"};
    return kinds.contains(type);
}

void translateControl(plat::Control &c, const Translator &t) {
    const QString type = c.vbTypeName();
    if (type == "Menu") {
        Steps steps;
        steps.run([&] { t.fromNumber(c.Caption(), [&](const QString &s) { c.setCaption(s); }); });
    } else if (type == "SSTab" || isPassiveKind(type)) {
        // nothing to translate
    } else if (type == "TabStrip") {
        auto &strip = dynamic_cast<plat::TabStrip &>(c);
        for (int tab = 0; tab < strip.count(); ++tab) {
            Steps steps;
            steps.run([&] {
                t.fromNumber(strip.TabTag(tab), [&](const QString &s) { strip.setTabText(tab, s); });
            });
            steps.runIfClean([&] {
                t.fromNumber(strip.tabToolTip(tab), [&](const QString &s) { strip.setTabToolTip(tab, s); });
            });
        }
    } else if (type == "Toolbar") {
        for (QAction *button : dynamic_cast<plat::Toolbar &>(c).actions()) {
            Steps steps;
            steps.run([&] {
                t.fromNumber(button->data().toString(), [&](const QString &s) { button->setToolTip(s); });
            });
        }
    } else if (type == "ListView") {
        auto &view = dynamic_cast<plat::ListView &>(c);
        for (int column = 0; column < view.columnCount(); ++column) {
            Steps steps;
            steps.run([&] {
                t.fromNumber(view.HeaderTag(column),
                             [&](const QString &s) { view.headerItem()->setText(column, s); });
            });
        }
    } else if (type == "TextBox") {
        Steps steps;
        steps.run([&] { t.fromNumber(c.Tag(), [&](const QString &s) { c.setBoxText(s); }); });
    } else {
        Steps steps;
        // A kind without a caption fails here, and its tool tip then stays as designed.
        steps.run([&] { t.fromNumber(c.Tag(), [&](const QString &s) { c.setCaption(s); }); });
        steps.runIfClean([&] {
            const QString tip = c.ToolTipText();
            if (!tip.isEmpty())
                t.fromNumber(tip, [&](const QString &s) { c.setToolTipText(s); });
        });
    }
}

QWidget &mainWindow(const FormGlobals &forms) {
    QWidget *main = forms.Grunden;
    if (!main)
        throw vb::RuntimeError(91, "Object variable or With block variable not set");
    return *main;
}

TwipsRect twipsRectOf(const QWidget &w) {
    const QRect r = w.frameGeometry();
    return {plat::pixelsToTwips(r.x()), plat::pixelsToTwips(r.y()), plat::pixelsToTwips(r.width()),
            plat::pixelsToTwips(r.height())};
}

} // namespace

void TranslateFormTexts(plat::Form &form, const Language &language) {
    const Translator t(language);
    {
        Steps steps;
        steps.run([&] {
            // The results window is named "res"; its name is compared without letter case.
            if (form.Name().compare(QLatin1String("Res"), Qt::CaseInsensitive) == 0) {
                if (form.Caption() == "-----")
                    form.setCaption(q(language.Strings(31)).mid(1));
            } else {
                t.fromNumber(form.Tag(), [&](const QString &s) { form.setCaption(s); });
            }
        });
    }
    // A copy: translating must not be disturbed by controls that come or go meanwhile.
    const std::vector<plat::Control *> controls = form.controls();
    for (plat::Control *c : controls)
        translateControl(*c, t);
}

void FollowLanguage(const FormGlobals &forms, const Language &before, const Language &now) {
    const std::string sign = now.Parent ? now.Parent->decimalSign() : ".";
    // The new text of a caption that still shows the old text of its number.
    auto follow = [&](const QString &number, const QString &shown, auto &&set) {
        const std::optional<std::int16_t> k = textNumber(number.toStdString(), sign);
        if (!k)
            return;
        try {
            if (shown == q(before.Strings(*k)))
                set(q(now.Strings(*k)));
        } catch (const std::exception &) {
            // a number outside the table: the caption stays
        }
    };
    std::vector<QPointer<plat::Form>> alive;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *form = qobject_cast<plat::Form *>(w))
            alive.emplace_back(form);
    for (const QPointer<plat::Form> &form : alive) {
        if (form.isNull())
            continue;
        follow(form->Tag(), form->Caption(), [&](const QString &s) { form->setCaption(s); });
        const std::vector<plat::Control *> controls = form->controls();
        for (plat::Control *c : controls) {
            const QString type = c->vbTypeName();
            if (type == "TabStrip") {
                auto &strip = dynamic_cast<plat::TabStrip &>(*c);
                for (int tab = 0; tab < strip.count(); ++tab)
                    follow(strip.TabTag(tab), strip.tabText(tab),
                           [&](const QString &s) { strip.setTabText(tab, s); });
            } else if (type == "Menu") {
                // A menu item captioned from a text number keeps the number as its tag.
                follow(c->Tag(), c->Caption(), [&](const QString &s) { c->setCaption(s); });
            } else if (type == "Label" || type == "CommandButton" || type == "Frame" ||
                       type == "OptionButton" || type == "CheckBox") {
                // A label's code may show a figure without changing its caption: what it shows counts.
                const auto *label = qobject_cast<const QLabel *>(c->asWidget());
                if (label && QString(label->text()).remove('&') != QString(c->Caption()).remove('&'))
                    continue;
                follow(c->Tag(), c->Caption(), [&](const QString &s) { c->setCaption(s); });
            }
        }
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(form.data(), &change);
    }
    // The main window's menus are captioned by its own code.
    if (QWidget *main = forms.Grunden) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(main, &change);
    }
}

void TranslateWidgetTexts(QWidget &root, const Language &language) {
    const Translator t(language);
    for (QWidget *w : root.findChildren<QWidget *>()) {
        // A form's controls take their texts through TranslateFormTexts.
        if (dynamic_cast<plat::Control *>(w))
            continue;
        const QVariant tag = w->property("Tag");
        if (!tag.isValid())
            continue;
        Steps steps;
        steps.run([&] {
            t.fromNumber(tag.toString(), [&](const QString &s) {
                if (auto *label = qobject_cast<QLabel *>(w))
                    label->setText(s);
                else if (auto *button = qobject_cast<QAbstractButton *>(w))
                    button->setText(s);
                else if (auto *group = qobject_cast<QGroupBox *>(w))
                    group->setTitle(s);
            });
        });
    }
}

QString ControlDisplayText(plat::Control &control) {
    const QString type = control.vbTypeName();
    if (isPassiveKind(type))
        return {};
    if (type == "TextBox")
        return control.BoxText();
    if (type == "Label" || type == "CommandButton" || type == "Frame" || type == "OptionButton")
        return control.Caption();
    throw std::logic_error("Typename " + type.toStdString() + " is not implemented yet!");
}

void CenterForm(const FormGlobals &g, double mode, plat::Form &form,
                const RequiredFunction<void()> &yieldOnce) {
    TwipsRect main;
    if (mode == 1)
        main = twipsRectOf(mainWindow(g));
    TwipsPoint at = centerFormPosition(mode, form.MDIChild(), main, form.Width(), form.Height(),
                                       g.ScreenWidthTwips, g.ScreenHeightTwips);
    form.Move(at.left, at.top);
    yieldOnce();
}

void CenterFormOnMain(FormGlobals &forms, plat::Form &form, std::optional<double> width,
                      std::optional<double> height) {
    forms.CurrentForm = &form;
    form.setWindowState(0);
    if (width)
        form.setWidth(*width);
    if (height)
        form.setHeight(*height);
    const TwipsRect main = twipsRectOf(mainWindow(forms));
    TwipsPoint at = centerOnMainPosition(main.width, main.height, form.Width(), form.Height());
    form.Move(at.left, at.top);
}

void centreOnMainWindow(FormGlobals &forms, plat::Form &form, std::optional<double> width,
                        std::optional<double> height) {
    if (forms.Grunden)
        CenterFormOnMain(forms, form, width, height);
}

void centreOnMainWindow(const FormGlobals &forms, QWidget &window) {
    const QWidget *main = forms.Grunden;
    if (!main)
        return;
    const QRect m = main->frameGeometry();
    const QRect f = window.frameGeometry();
    window.move(m.x() + (m.width() - f.width()) / 2, m.y() + (m.height() - f.height()) / 2);
}

} // namespace qel
