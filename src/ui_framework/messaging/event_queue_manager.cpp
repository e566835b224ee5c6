/*
 * Holds actions and runs them in the order in which they were queued, singly or all in a row. Both
 * ways go through RunFirst, which turns whatever an action throws into a message, so isProcessing_
 * is cleared afterwards even when an action fails.
 */
#include "ui_framework/messaging/event_queue_manager.h"

#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/run_state.h"
#include "platform/tween/tween.h"

namespace mosaria {

namespace {

constexpr std::string_view kUnknownException = "an action threw something that is not an exception";

}  // namespace

EventQueueManager& EventQueueManager::Instence() {
    return PerRun<EventQueueManager>();
}

void EventQueueManager::EnqueueEvent(Action action) {
    if (!action) {
        LogWarning("尝试添加空事件到队列中");
        return;
    }
    eventQueue_.push_back(std::move(action));
    LogInfo("事件已添加到队列，当前队列长度: {}", eventQueue_.size());
}

void EventQueueManager::ProcessNextEvent() {
    if (eventQueue_.empty() || isProcessing_) return;
    isProcessing_ = true;
    // The action is still in the queue at this point, hence the minus one.
    LogInfo("开始执行事件，剩余队列长度: {}", eventQueue_.size() - 1);
    if (const auto error = RunFirst()) Log(LogLevel::Error, *error);
    isProcessing_ = false;
}

void EventQueueManager::ProcessNextEventLater() {
    // A direct call from inside an action would find isProcessing_ set and do nothing.
    CallAfter(RunOwner(), 0, [] { Instence().ProcessNextEvent(); });
}

void EventQueueManager::ProcessAllEvents() {
    if (eventQueue_.empty()) {
        LogInfo("事件队列为空，没有事件可处理");
        return;
    }
    if (isProcessing_) {
        LogWarning("当前正在处理事件，请等待完成");
        return;
    }
    isProcessing_ = true;
    LogInfo("开始批量执行事件，队列长度: {}", eventQueue_.size());
    // A failed action is logged and the next one still runs. An action that queues itself each
    // time keeps this loop going.
    while (!eventQueue_.empty())
        if (const auto error = RunFirst()) LogError("执行事件时发生错误: {}", *error);
    LogInfo("所有事件执行完成");
    isProcessing_ = false;
}

void EventQueueManager::ClearQueue() {
    LogInfo("事件队列已清空，清除了 {} 个事件", eventQueue_.size());
    eventQueue_.clear();
}

std::optional<std::string> EventQueueManager::RunFirst() {
    // Taken out before it runs, so the action may queue others or clear the queue without
    // destroying itself.
    const Action action = std::move(eventQueue_.front());
    eventQueue_.pop_front();
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        // Whatever an action throws, the queue must stay free for the next one.
        return std::string(kUnknownException);
    }
    return std::nullopt;
}

// This manager is a member of EventQueue, so it shares neither actions nor isProcessing_ with
// Instence.
EventQueueManager& EventQueue::Queue() {
    return PerRun<EventQueue>().instance_;
}

}  // namespace mosaria
