// Packs "*.poses.json": humanoid clips that are written as key poses, and skeletons that stand in one pose.

#include "engine/animation/json_record.hpp"
#include "tools/packer/animation/clip_baker.hpp"
#include "tools/packer/stage.hpp"

namespace packer {
namespace {

using namespace engine;

constexpr const char* kSuffix = ".poses.json";

JsonRecord RecordOf(const Json& file) { return {file, {"use", "poses", "clips", "skeletons"}}; }

void DefinePoses(const Json& file, PoseLibrary& poses) {
    for (const auto& [name, pose] : RecordOf(file).Members("poses")) poses.Define(name, pose);
}

/// The clip with what it takes over from the earlier one that it is "like". Keys are replaced as a whole.
Json Completed(Json clip, const Json& earlierClips) {
    const Json like = clip.Take("like");
    if (like.IsNull()) return clip;
    Json completed = earlierClips.At(like.AsString());
    if (clip.Find("keys")) completed.Take("keys");
    LayOver(completed, clip);
    return completed;
}

void PackPoses(Job& job) {
    const Json source = job.SourceJson();
    const JsonRecord file = RecordOf(source);
    const Rig rig(Json::Parse(job.ReadSource(std::string(kSkeletonTemplate) + ".json")));
    PoseLibrary poses;
    for (const Json& used : file.List("use"))
        DefinePoses(Json::Parse(job.ReadSource(used.AsString() + kSuffix)), poses);
    DefinePoses(source, poses);

    const std::string folder = job.Name().substr(0, job.Name().rfind('/') + 1);
    Json clips = Json::Members();
    for (const Json::Member& clip : file.Members("clips")) {
        Within(clip.first, [&] {
            const Json completed = Completed(clip.second, clips);
            job.Write(folder + clip.first + ".json", BakeClip(completed, poses, rig).Dump());
            clips[clip.first] = completed;
        });
    }
    for (const auto& [path, changes] : file.Members("skeletons")) {
        KeyPose pose = KeyPose::Rest();
        pose.LayOver(poses.Read(changes));
        job.Write(path + ".json", rig.PosedTemplate(rig.Solve(pose)).Dump());
    }
}

const StageRegistration stage({kSuffix, {"tools/packer/animation", "engine/animation"}, PackPoses});

}  // namespace
}  // namespace packer
