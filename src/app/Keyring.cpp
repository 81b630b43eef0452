/*
 * Keeps database passwords in the desktop keyring through QtKeychain jobs, each run to its end
 * before the call returns. Whether a keyring answers is learnt from a probe or a password read and
 * shared by the calls; once it is known not to answer, they return without starting a job.
 */
#include "app/Keyring.h"

#include <QEventLoop>
#include <QFileInfo>

#include <qt6keychain/keychain.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString service = u"org.talvenor.Talvenor"_s;

// Runs a job to its end and returns its error.
QKeychain::Error runJob(QKeychain::Job& job) {
    // The jobs live on the caller's stack, so they must not delete themselves when finished.
    job.setAutoDelete(false);
    // A keyring that is not there would otherwise be replaced by a plain-text file.
    job.setInsecureFallback(false);
    QEventLoop loop;
    // Connected before the start, so that the end of the job cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error();
}

// A missing entry still proves that a keyring is there, so it counts as an answer.
bool answered(QKeychain::Error error) {
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

} // namespace

QString KeyringKey(const QString& databaseFile) {
    const QFileInfo info(databaseFile);
    // Symbolic links are resolved, so a file reached by two routes has one key. The result is
    // empty for a file that does not exist.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool DesktopKeyring::reachable() {
    if (!reachable_) {
        QKeychain::ReadPasswordJob job(service);
        job.setKey(u"(probe)"_s);
        reachable_ = answered(runJob(job));
    }
    return *reachable_;
}

std::optional<QString> DesktopKeyring::password(const QString& databaseFile) {
    // An unset reachable_ does not equal false, so the first call still asks the keyring.
    if (reachable_ == false)
        return std::nullopt;
    QKeychain::ReadPasswordJob job(service);
    job.setKey(KeyringKey(databaseFile));
    const QKeychain::Error error = runJob(job);
    reachable_ = answered(error);
    if (error != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

bool DesktopKeyring::remember(const QString& databaseFile, const QString& password) {
    if (reachable_ == false)
        return false;
    QKeychain::WritePasswordJob job(service);
    job.setKey(KeyringKey(databaseFile));
    job.setTextData(password);
    return runJob(job) == QKeychain::NoError;
}

void DesktopKeyring::forget(const QString& databaseFile) {
    if (reachable_ == false)
        return;
    QKeychain::DeletePasswordJob job(service);
    job.setKey(KeyringKey(databaseFile));
    runJob(job);
}
