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

platform::Routine WebRequest::Run()
{
    while (true) {
        auto flight = std::make_shared<Flight>();
        m_Flight = flight;
        platform::WebRequests::Instance().Get(m_Url, [flight](const platform::HttpResponse& response) {
            flight->response = response;
            flight->done = true;
        });
        co_await platform::Wait::Until([flight] { return flight->done; });
        const platform::HttpResponse& response = flight->response;
        if (response.Succeeded()) {
            if (!response.body.empty() && m_SucCallBack)
                m_SucCallBack(response.body);
            co_return;
        }
        if (++m_CurErrorNum <= m_MaxErrorNum)
            continue;
        if (!response.body.empty() && m_ErrCallBack)
            m_ErrCallBack(response.body);
        co_return;
    }
}

} // namespace pairwell
