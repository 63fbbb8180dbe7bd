#include "platform/qt/on_demand/on_demand_parts.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace plat {

void webGet(QObject &owner, const std::string &url, int timeoutMs, std::size_t limit,
            std::function<void(const WebAnswer &)> answered) {
    auto *network = new QNetworkAccessManager(&owner);
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64) {
        if (received > qint64(limit))
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &owner, [reply, network, answered = std::move(answered)] {
        WebAnswer answer;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        answer.answered = status.isValid();
        answer.status = status.toInt();
        answer.failed = reply->error() != QNetworkReply::NoError;
        if (!answer.failed) {
            const QByteArray bytes = reply->readAll();
            answer.body.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
        // One fetch, one manager: both go once the answer is given.
        network->deleteLater();
        answered(answer);
    });
}

} // namespace plat
