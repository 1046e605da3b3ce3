package com.tavrin.lorvex;

import com.tavrin.dorva.DorvaSDK;
import dorva.desktop.Answers;
import dorva.desktop.CallLog;

/** Desktop stand-in of the maker's activity: its own logins, restart, push, permissions. */
public class LorvexActivity {
    /** The running activity: the last one made. */
    public static LorvexActivity currentActivity;

    public LorvexActivity() {
        currentActivity = this;
    }

    public void LoginWithVQ() {
        CallLog.Record("LorvexActivity.LoginWithVQ", "");
        AnswerLogin();
    }

    public void LoginWithQQ() {
        CallLog.Record("LorvexActivity.LoginWithQQ", "");
        AnswerLogin();
    }

    public void LoginWithWX() {
        CallLog.Record("LorvexActivity.LoginWithWX", "");
        AnswerLogin();
    }

    private static void AnswerLogin() {
        DorvaSDK.AnswerLogin();
    }

    public void Restart(int delay) {
        CallLog.Record("LorvexActivity.Restart", "int", delay);
    }

    public void InitPushSystem(String appId, String appKey) {
        CallLog.Record("LorvexActivity.InitPushSystem", "String,String", appId, "***");
    }

    public boolean CanChangeAccount() {
        CallLog.Record("LorvexActivity.CanChangeAccount", "");
        return Answers.GetBool("canChangeAccount", true);
    }

    public LorvexApplication getApplicationContext() {
        return LorvexApplication.instance;
    }

    public void InitChat(String uuid) {
        CallLog.Record("LorvexActivity.InitChat", "String", uuid);
    }

    public void CrashTest() {
        CallLog.Record("LorvexActivity.CrashTest", "");
    }

    public void ShowAchievements() {
        CallLog.Record("LorvexActivity.ShowAchievements", "");
    }

    public void UnlockAchievements(String achievementId) {
        CallLog.Record("LorvexActivity.UnlockAchievements", "String", achievementId);
    }

    public void IncrementAchievements(String achievementId, int count) {
        CallLog.Record("LorvexActivity.IncrementAchievements", "String,int", achievementId, count);
    }

    public void ShowLeaderboards(String leaderboardId) {
        CallLog.Record("LorvexActivity.ShowLeaderboards", "String", leaderboardId);
    }

    public void SubmitScore(String leaderboardId, int score) {
        CallLog.Record("LorvexActivity.SubmitScore", "String,int", leaderboardId, score);
    }

    public boolean HasPermissions(String permissions) {
        CallLog.Record("LorvexActivity.HasPermissions", "String", permissions);
        return Answers.GetBool("permissions.granted", true);
    }

    public boolean RequestPermissions(String permissions, int requestCode) {
        CallLog.Record("LorvexActivity.RequestPermissions", "String,int", permissions, requestCode);
        return Answers.GetBool("permissions.granted", true);
    }

    public boolean ShouldShowRequestPermissionRationale(String permission) {
        CallLog.Record("LorvexActivity.ShouldShowRequestPermissionRationale", "String", permission);
        return Answers.GetBool("permissions.rationale", false);
    }

    public boolean ManualOpenPhonePermissionSetting() {
        CallLog.Record("LorvexActivity.ManualOpenPhonePermissionSetting", "");
        return true;
    }
}
