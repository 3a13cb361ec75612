<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>%1 Publishing</source>
        <translation>%1 への公開</translation>
    </message>
    <message>
        <source>This product uses the service&apos;s programming interface but is not endorsed or certified by the service.</source>
        <translation>この製品はサービスのプログラミングインターフェースを使用していますが、サービスによって承認または認定されたものではありません。</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>新しいアルバム</translation>
    </message>
    <message>
        <source>Made with </source>
        <translation>作成: </translation>
    </message>
    <message>
        <source>API returned an error</source>
        <translation>サービスがエラーを返しました。</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Can&apos;t check permissions</source>
        <translation>権限を確認できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t check the access token</source>
        <translation>アクセストークンを確認できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t create an album</source>
        <translation>アルバムを作成できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t create custom album</source>
        <translation>新しいアルバムを作成できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t create default album</source>
        <translation>既定のアルバムを作成できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t create folder</source>
        <translation>フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t exchange code</source>
        <translation>サインインを完了できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t get access token</source>
        <translation>アクセストークンを取得できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t get account info</source>
        <translation>アカウント情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t get albums</source>
        <translation>アルバムを取得できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t get auth token</source>
        <translation>認証トークンを取得できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t get frob</source>
        <translation>サインインを開始できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t get page albums</source>
        <translation>ページのアルバムを取得できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t get pages</source>
        <translation>ページを取得できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t get token</source>
        <translation>トークンを取得できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t get user info</source>
        <translation>ユーザー情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t upload image</source>
        <translation>画像をアップロードできませんでした。</translation>
    </message>
    <message>
        <source>CreatingFolder Error: %1</source>
        <translation>フォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Error during folder tree construction</source>
        <translation>フォルダーを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Error in json structure</source>
        <translation>サービスの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>GettingFolderTree Error: %1</source>
        <translation>フォルダーを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Invalid state</source>
        <translation>この応答は今回のサインインのものではありません。</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>この応答は今回のサインインのものではありません。</translation>
    </message>
    <message>
        <source>No album chosen</source>
        <translation>アルバムが選択されていません。</translation>
    </message>
    <message>
        <source>No blogs available for posting</source>
        <translation>投稿できるブログがありません。</translation>
    </message>
    <message>
        <source>No blogs aviable</source>
        <translation>利用できるブログがありません。</translation>
    </message>
    <message>
        <source>No blogs avilable</source>
        <translation>利用できるブログがありません。</translation>
    </message>
    <message>
        <source>No reply from the service</source>
        <translation>サービスから応答がありません。</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>サービスが接続を拒否しました。</translation>
    </message>
    <message>
        <source>The service&apos;s host was not found.</source>
        <translation>サービスのサーバーが見つかりません。</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>サービスが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>No secure connection to the service could be made.</source>
        <translation>サービスへの安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>ネットワークが利用できません。</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>サービスに接続できません。</translation>
    </message>
    <message>
        <source>The picture cannot be saved as %1.</source>
        <translation>画像を %1 として保存できません。</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>画像をエンコードできませんでした。</translation>
    </message>
    <message>
        <source>The picture could not be made smaller for the upload.</source>
        <translation>アップロード用に画像を縮小できませんでした。</translation>
    </message>
    <message>
        <source>There is no picture to publish.</source>
        <translation>公開する画像がありません。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Uploading Error: %1</source>
        <translation>アップロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>XML Syntax error line %1, column %2:
%3</source>
        <translation>サービスの応答を読み取れませんでした（%1 行、%2 列）:
%3</translation>
    </message>
    <message>
        <source>authCode is empty</source>
        <translation>サービスからサインインコードが届きませんでした。</translation>
    </message>
    <message>
        <source>authFrob is empty</source>
        <translation>サービスからサインインコードが届きませんでした。</translation>
    </message>
    <message>
        <source>url-encoded image data is too big</source>
        <translation>画像がサービスには大きすぎます。</translation>
    </message>
    <message>
        <source>This plain page stands in for it: it shows the service&apos;s pages as text only.</source>
        <translation>代わりにこの簡易ページを使います。サービスのページはテキストだけで表示されます。</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>「ログイン」をクリックして %1 にログインしてください。</translation>
    </message>
    <message>
        <source>The full sign-in page does not start for the root user: its web engine runs there only without its sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the sandbox.</source>
        <translation>完全なサインインページは root ユーザーでは起動しません。その Web エンジンは root ではサンドボックスなしでしか動かず、サンドボックスは表示するページをシステムから隔離するものだからです。通常のユーザーとしてプログラムを起動してサインインするか、サンドボックスなしでページを動かすには起動前に QTWEBENGINE_DISABLE_SANDBOX=1 を設定してください。</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s program %1 is missing. Installing the program again brings it back.</source>
        <translation>完全なサインインページを起動できません。Web エンジンのプログラム %1 が見つかりません。プログラムを再インストールすると元に戻ります。</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s resources are missing from %1. Installing the program again brings them back.</source>
        <translation>完全なサインインページを起動できません。Web エンジンのリソースが %1 にありません。プログラムを再インストールすると元に戻ります。</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine needs OpenGL, which the display does not offer. Start the program on a display with OpenGL.</source>
        <translation>完全なサインインページを起動できません。Web エンジンには OpenGL が必要ですが、このディスプレイでは使えません。OpenGL のあるディスプレイでプログラムを起動してください。</translation>
    </message>
    <message>
        <source>The sign-in page has stopped: its web engine&apos;s process ended. Press Back to load it again, or Cancel and publish again.</source>
        <translation>サインインページが停止しました。Web エンジンのプロセスが終了しました。「戻る」で再読み込みするか、「キャンセル」してからもう一度公開してください。</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured. Add these lines to the settings file named below, each value after its &quot;=&quot;:</source>
        <translation>%1 への公開は設定されていません。下に示す設定ファイルに次の行を追加し、それぞれの「=」の後に値を書いてください:</translation>
    </message>
    <message>
        <source>The page could not be loaded: the service did not answer as it should.</source>
        <translation>ページを読み込めませんでした。サービスが正しく応答しませんでした。</translation>
    </message>
    <message>
        <source>The service&apos;s reply was too large.</source>
        <translation>サービスの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>The credentials file is a link or not a regular file: %1</source>
        <translation>資格情報ファイルがリンクか、通常のファイルではありません: %1</translation>
    </message>
    <message>
        <source>The service answered too slowly, or stopped answering.</source>
        <translation>サービスの応答が遅すぎるか、応答が止まりました。</translation>
    </message>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>このページを開けるウェブブラウザーがありません:
%1</translation>
    </message>
</context>
<context>
    <name>publishui</name>
    <message>
        <source>Publishing</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>新しいアルバム</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
