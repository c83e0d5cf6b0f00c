#include "backup/smtp_client.h"

#include "corvane/deployment.h"
#include "corvane/log.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

namespace {

using Result = SmtpClient::Result;

constexpr long waitSeconds = 30;

template <class T, void (*Release)(T*)>
using CurlPtr = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

/// Text for a header, in pieces short enough for a line that never part a character.
QByteArray encodedWords(const QString& text) {
    constexpr qsizetype charactersInWord = 11;
    const std::u32string characters = text.toStdU32String();
    QByteArrayList words;
    for (std::size_t first = 0; first < characters.size(); first += charactersInWord) {
        const QString piece = QString::fromStdU32String(characters.substr(first, charactersInWord));
        words << "=?UTF-8?B?" + piece.toUtf8().toBase64() + "?=";
    }
    return words.join("\r\n ");
}

/// A line break would start a command or a header of the writer's choice.
bool isSafeToSend(const SmtpClient::Mail& mail) {
    static const QRegularExpression outsideAddress(R"([\x00-\x1f<>])");
    return !mail.recipient.contains(outsideAddress) && !mail.subject.contains('\r') &&
           !mail.subject.contains('\n');
}

/// One dialogue with the server. It blocks until it ends or is told to stop.
class Submission {
public:
    Submission(const corvane::Deployment& deployment, const std::string& password,
               const SmtpClient::Mail& mail, std::stop_token stop)
        : stop(std::move(stop)) {
        setUpConnection(deployment, password);
        setUpEnvelope(QByteArray::fromStdString(deployment.smtpUser), mail);
        setUpBody(mail);
    }

    Result run(const std::string& url) {
        set(CURLOPT_URL, url.c_str());
        const CURLcode code = curl_easy_perform(curl.get());
        if (code == CURLE_OK)
            return Result::Sent;
        LOG_WARN("[smtp] {}: {}", url, curl_easy_strerror(code));
        return code == CURLE_LOGIN_DENIED ? Result::LoginFailed : failure;
    }

private:
    void setUpConnection(const corvane::Deployment& deployment, const std::string& password) {
        set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
        if (!deployment.caFile.empty())
            set(CURLOPT_CAINFO, deployment.caFile.c_str());
        set(CURLOPT_USERNAME, deployment.smtpUser.c_str());
        set(CURLOPT_PASSWORD, password.c_str());
        set(CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
        set(CURLOPT_PROXY, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, waitSeconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, waitSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, waitSeconds);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Submission::shouldStop);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_VERBOSE, 1L);
        set(CURLOPT_DEBUGFUNCTION, &Submission::followDialogue);
        set(CURLOPT_DEBUGDATA, this);
    }

    void setUpEnvelope(const QByteArray& sender, const SmtpClient::Mail& mail) {
        const QByteArray from = '<' + sender + '>';
        const QByteArray to = '<' + mail.recipient.toUtf8() + '>';
        const QByteArray id = QUuid::createUuid().toByteArray(QUuid::Id128);
        append(recipients, to);
        append(headers, "From: " + from);
        append(headers, "To: " + to);
        append(headers, "Subject: " + encodedWords(mail.subject));
        append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8());
        append(headers, "Message-ID: <" + id + '@' + sender.split('@').last() + '>');
        set(CURLOPT_MAIL_FROM, from.constData());
        set(CURLOPT_MAIL_RCPT, recipients.get());
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    void setUpBody(const SmtpClient::Mail& mail) {
        const QByteArray html = mail.html.toUtf8();
        curl_mime_data(addPart("text/html; charset=UTF-8"), html.constData(), html.size());
        for (const QString& path : mail.files) {
            if (QFileInfo(path).isFile())
                attach(path);
        }
        set(CURLOPT_MIMEPOST, body.get());
    }

    void attach(const QString& path) {
        curl_mimepart* part = addPart(QMimeDatabase().mimeTypeForFile(path).name().toUtf8());
        curl_mime_filedata(part, QFile::encodeName(path).constData());
        // Percent-encoded, since a file's name can hold anything, line breaks too.
        const QByteArray disposition = "Content-Disposition: attachment; filename*=UTF-8''" +
                                       QFileInfo(path).fileName().toUtf8().toPercentEncoding();
        curl_mime_headers(part, curl_slist_append(nullptr, disposition.constData()), true);
    }

    curl_mimepart* addPart(const QByteArray& type) {
        curl_mimepart* part = curl_mime_addpart(body.get());
        curl_mime_type(part, type.constData());
        curl_mime_encoder(part, "base64");
        return part;
    }

    static int shouldStop(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Submission*>(self)->stop.stop_requested();
    }

    /// libcurl's codes do not say at which step a dialogue broke off, but the last command does.
    static int followDialogue(CURL*, curl_infotype kind, char* data, std::size_t size, void* self) {
        const std::string_view command(data, kind == CURLINFO_HEADER_OUT ? size : 0);
        if (command.starts_with("AUTH "))
            static_cast<Submission*>(self)->failure = Result::LoginFailed;
        else if (command.starts_with("MAIL "))
            static_cast<Submission*>(self)->failure = Result::SendFailed;
        return 0;
    }

    using Lines = CurlPtr<curl_slist, curl_slist_free_all>;

    static void append(Lines& lines, const QByteArray& line) {
        lines.reset(curl_slist_append(lines.release(), line.constData()));
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(curl.get(), option, value);
    }

    const std::stop_token stop;
    Result failure = Result::ConnectFailed;
    Lines recipients;
    Lines headers;
    CurlPtr<CURL, curl_easy_cleanup> curl{curl_easy_init()};
    CurlPtr<curl_mime, curl_mime_free> body{curl_mime_init(curl.get())};
};

Result submit(const corvane::Deployment& deployment, const std::string& password,
              const SmtpClient::Mail& mail, const std::stop_token& stop) {
    if (!isSafeToSend(mail))
        return Result::SendFailed;
    const auto attempt = [&](std::string_view scheme, const std::string& port) {
        return Submission(deployment, password, mail, stop)
            .run(fmt::format("{}://{}:{}", scheme, deployment.smtpHost, port));
    };
    const Result result = attempt("smtps", deployment.smtpTlsPort);
    if (result != Result::ConnectFailed || stop.stop_requested())
        return result;
    return attempt("smtp", deployment.smtpStartTlsPort);
}

} // namespace

void SmtpClient::send(const corvane::Deployment& deployment, const std::string& password, const Mail& mail,
                      std::function<void(Result)> done) {
    const auto worker = workers.emplace(workers.end());
    *worker = std::jthread([=, this](const std::stop_token& stop) {
        const Result result = submit(deployment, password, mail, stop);
        const auto report = [=, this] {
            workers.erase(worker);
            done(result);
        };
        QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
    });
}
