#pragma once

#include "game/missions/tasks/point_tasks.hpp"
#include "game/missions/tasks/search_task.hpp"
#include "game/vehicles/body/vehicle_type.hpp"

namespace Game::GlobalComponent::Qwest {

/// Which vehicles a task accepts.
struct WantedVehicle {
    using VehicleRef = engine::Ref<Vehicle::DrivableVehicle>;

    static void Describe(engine::Type<WantedVehicle>& type);

    bool IsModel(const Vehicle::DrivableVehicle& vehicle) const;
    bool Matches(const Vehicle::DrivableVehicle& vehicle) const;

    /// `None` accepts any model.
    Vehicle::VehicleList SpecificVehicleName = Vehicle::VehicleList::None;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;
};

/// Get into a matching vehicle.
class StealAVehicleTask final : public SearchTask, public WantedVehicle {
public:
    static void Describe(engine::Type<StealAVehicleTask>& type);

    void TaskStart() override;
    void GetIntoVehicleEvent(VehicleRef vehicle) override;

    int countVisualMarks = 0;
    std::string markVisualType;
};

/// Drive a matching vehicle to a point. Steps back as soon as the player is on foot.
class DriveToPointTask final : public PointTask, public WantedVehicle {
public:
    static void Describe(engine::Type<DriveToPointTask>& type);

    void TaskStart() override;
    void PointReachedByVehicleEvent(engine::Vec3 position, BaseTask* task, VehicleRef vehicle) override;
    void PlayerDeadEvent(DethType) override { StepBack(); }
    void GetOutVehicleEvent(VehicleRef) override { StepBack(); }

    float PointRadius = 0;
};

/// Get out of a matching vehicle near a point, where it is taken away. Getting out elsewhere steps back.
class LeaveACarAtPointTask final : public PointTask, public WantedVehicle {
public:
    static void Describe(engine::Type<LeaveACarAtPointTask>& type);

    void TaskStart() override;
    void PointReachedByVehicleEvent(engine::Vec3 position, BaseTask* task, VehicleRef vehicle) override;
    void GetOutVehicleEvent(VehicleRef vehicle) override;
    void PlayerDeadEvent(DethType) override { StepBack(); }
    std::optional<std::string> DataFault() const override {
        if (auto fault = Qwest::DialogFault(AtPointDialog)) return fault;
        return BaseTask::DataFault();
    }

    float Range = 0;
    float PointRadius = 0;
    std::string AtPointDialog;
};

}  // namespace Game::GlobalComponent::Qwest
