#pragma once
// "Latent kylbehov": the climate's latent cooling factor, the standard 0.3, 0.7 for a humid climate or
// an own value. Modal; the factor takes effect at the next run.
#include "common/services.h"
#include "platform/qt/form.h"

#include <functional>
#include <memory>

namespace Ui {
class LatentCool;
}

namespace qel {

class LatentCool : public plat::Form {
    Q_OBJECT
public:
    // factor must outlive the window; stored runs after an accepted change. The own value is read and
    // written in the services' number format.
    LatentCool(float &factor, std::function<void()> stored, Services services, QWidget *owner = nullptr);
    ~LatentCool() override;

    void ok_Click();

private:
    float &factor_;
    std::function<void()> stored_;
    Services services_;
    std::unique_ptr<Ui::LatentCool> ui_;
};

void showLatentCool(float &factor, std::function<void()> stored, Services services, QWidget *owner);

} // namespace qel
