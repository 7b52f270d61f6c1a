/*
 * Runs a GET as a coroutine that sends, waits for the answer and either finishes or sends again.
 * The routine and the network callback meet in a shared flight record, which the callback holds
 * only weakly. Dropping the record is therefore enough to make a late answer harmless.
 */
#include "analytics/WebRequest.h"

#include "data/GameManager.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequests.h"
#include "platform/tasks/Wait.h"

namespace pairwell {

WebRequest::WebRequest(std::string url, Callback success, Callback error)
    : m_Url(std::move(url)), m_SucCallBack(std::move(success)), m_ErrCallBack(std::move(error))
{
}

WebRequest::~WebRequest()
{
    // The task's routine works through this, so it must be cancelled before the members go.
    Stop();
}

bool WebRequest::Start()
{
    Stop();
    GameManager* app = GameManager::Instance();
    if (app == nullptr) {
        platform::Log::Error("WebRequest: no app manager to run the request");
        return false;
    }
    m_Task = app->StartTask([this] { return Run(); });
    return IsRunning();
}

void WebRequest::Stop()
{
    m_Task.Cancel();
    m_Task = {};
    m_Flight.reset();
}

bool WebRequest::IsRunning() const
{
    return m_Task.IsRunning();
}

// Nothing of an attempt is kept in the routine's own frame across its wait.
platform::Routine WebRequest::Run()
{
    while (true) {
        Send();
        // A missing flight also ends the wait, and the routine then leaves without calling back.
        co_await platform::Wait::Until([this] { return !m_Flight || m_Flight->done; });
        if (!m_Flight || Finish(platform::HttpResponse(m_Flight->response)))
            co_return;
    }
}

void WebRequest::Send()
{
    // Each attempt gets its own record, so an answer to an earlier one cannot complete it.
    m_Flight = std::make_shared<Flight>();
    std::weak_ptr<Flight> flight = m_Flight;
    platform::WebRequests::Instance().Get(m_Url, [flight](const platform::HttpResponse& response) {
        if (const auto target = flight.lock()) {
            target->response = response;
            target->done = true;
        }
    });
}

bool WebRequest::Finish(const platform::HttpResponse& response)
{
    if (response.Succeeded()) {
        if (!response.body.empty() && m_SucCallBack)
            m_SucCallBack(response.body);
        return true;
    }
    // With a maximum of 1, the first failure makes the count 1 and asks again; the second makes it
    // 2 and ends the request.
    if (++m_CurErrorNum <= m_MaxErrorNum)
        return false;
    if (!response.body.empty() && m_ErrCallBack)
        m_ErrCallBack(response.body);
    return true;
}

} // namespace pairwell
