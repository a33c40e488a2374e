#include "roomclient/BigDeskClientBase.h"

#include "platform/MessageBoxes.h"

void CBigDeskClientBase::OnRcvMsg(std::span<const uint8_t>)
{
    platform::MessageBox(QStringLiteral("子类没有实现这个接口CBigDeskClientBase::OnRcvMsg"));
}

void CBigDeskClientBase::SendTransMsg(uint8_t, const uint8_t*, uint16_t)
{
    platform::MessageBox(QStringLiteral("子类没有实现这个接口CBigDeskClientBase::SendTransMsg"));
}

void CBigDeskClientBase::OnSmallDeskClientClose(CSmallDeskClient*)
{
    platform::MessageBox(QStringLiteral("子类没有实现这个接口CBigDeskClientBase::OnSmallDeskClientClose"));
}

void CBigDeskClientBase::OnSmallDeskClientJuOver(CSmallDeskClient*)
{
    platform::MessageBox(QStringLiteral("子类没有实现这个接口CBigDeskClientBase::OnSmallDeskClientJuOver"));
}
