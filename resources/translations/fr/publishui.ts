<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>%1 Publishing</source>
        <translation>Publication sur %1</translation>
    </message>
    <message>
        <source>This product uses the service&apos;s programming interface but is not endorsed or certified by the service.</source>
        <translation>Ce produit utilise l&apos;interface de programmation du service, mais n&apos;est ni approuvé ni certifié par celui-ci.</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Nouvel album</translation>
    </message>
    <message>
        <source>Made with </source>
        <translation>Réalisé avec </translation>
    </message>
    <message>
        <source>API returned an error</source>
        <translation>Le service a répondu par une erreur</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Can&apos;t check permissions</source>
        <translation>Impossible de vérifier les autorisations</translation>
    </message>
    <message>
        <source>Can&apos;t check the access token</source>
        <translation>Impossible de vérifier le jeton d’accès</translation>
    </message>
    <message>
        <source>Can&apos;t create an album</source>
        <translation>Impossible de créer l’album</translation>
    </message>
    <message>
        <source>Can&apos;t create custom album</source>
        <translation>Impossible de créer le nouvel album</translation>
    </message>
    <message>
        <source>Can&apos;t create default album</source>
        <translation>Impossible de créer l’album par défaut</translation>
    </message>
    <message>
        <source>Can&apos;t create folder</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>Can&apos;t exchange code</source>
        <translation>Impossible de terminer la connexion</translation>
    </message>
    <message>
        <source>Can&apos;t get access token</source>
        <translation>Impossible d’obtenir le jeton d’accès</translation>
    </message>
    <message>
        <source>Can&apos;t get account info</source>
        <translation>Impossible d’obtenir les informations du compte</translation>
    </message>
    <message>
        <source>Can&apos;t get albums</source>
        <translation>Impossible d’obtenir les albums</translation>
    </message>
    <message>
        <source>Can&apos;t get auth token</source>
        <translation>Impossible d’obtenir le jeton de connexion</translation>
    </message>
    <message>
        <source>Can&apos;t get frob</source>
        <translation>Impossible de commencer la connexion</translation>
    </message>
    <message>
        <source>Can&apos;t get page albums</source>
        <translation>Impossible d’obtenir les albums de la page</translation>
    </message>
    <message>
        <source>Can&apos;t get pages</source>
        <translation>Impossible d’obtenir les pages</translation>
    </message>
    <message>
        <source>Can&apos;t get token</source>
        <translation>Impossible d’obtenir le jeton</translation>
    </message>
    <message>
        <source>Can&apos;t get user info</source>
        <translation>Impossible d’obtenir les informations de l’utilisateur</translation>
    </message>
    <message>
        <source>Can&apos;t upload image</source>
        <translation>Impossible d’envoyer l’image</translation>
    </message>
    <message>
        <source>CreatingFolder Error: %1</source>
        <translation>Le dossier n’a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error during folder tree construction</source>
        <translation>Les dossiers n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Error in json structure</source>
        <translation>La réponse du service est illisible</translation>
    </message>
    <message>
        <source>GettingFolderTree Error: %1</source>
        <translation>Les dossiers n’ont pas pu être lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid state</source>
        <translation>La réponse n’appartient pas à cette connexion</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>La réponse n’appartient pas à cette connexion</translation>
    </message>
    <message>
        <source>No album chosen</source>
        <translation>Aucun album choisi</translation>
    </message>
    <message>
        <source>No blogs available for posting</source>
        <translation>Aucun blog où publier</translation>
    </message>
    <message>
        <source>No blogs aviable</source>
        <translation>Aucun blog disponible</translation>
    </message>
    <message>
        <source>No blogs avilable</source>
        <translation>Aucun blog disponible</translation>
    </message>
    <message>
        <source>No reply from the service</source>
        <translation>Aucune réponse du service</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>Le service a refusé la connexion.</translation>
    </message>
    <message>
        <source>The service&apos;s host was not found.</source>
        <translation>Le serveur du service est introuvable.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Le service n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>No secure connection to the service could be made.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec le service.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Le réseau n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>Le service est injoignable.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as %1.</source>
        <translation>L’image ne peut pas être enregistrée en %1.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>L’image n’a pas pu être encodée.</translation>
    </message>
    <message>
        <source>The picture could not be made smaller for the upload.</source>
        <translation>L’image n’a pas pu être réduite pour l’envoi.</translation>
    </message>
    <message>
        <source>There is no picture to publish.</source>
        <translation>Il n’y a aucune image à publier.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Uploading Error: %1</source>
        <translation>L’envoi a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>XML Syntax error line %1, column %2:
%3</source>
        <translation>La réponse du service est illisible (ligne %1, colonne %2)&#xa0;:
%3</translation>
    </message>
    <message>
        <source>authCode is empty</source>
        <translation>Le service n’a envoyé aucun code de connexion</translation>
    </message>
    <message>
        <source>authFrob is empty</source>
        <translation>Le service n’a envoyé aucun code de connexion</translation>
    </message>
    <message>
        <source>url-encoded image data is too big</source>
        <translation>L’image est trop grande pour le service</translation>
    </message>
    <message>
        <source>This plain page stands in for it: it shows the service&apos;s pages as text only.</source>
        <translation>Cette page simple la remplace&#xa0;: elle n’affiche les pages du service qu’en texte.</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Cliquez sur «&#xa0;Se connecter&#xa0;» pour vous connecter à %1</translation>
    </message>
    <message>
        <source>The full sign-in page does not start for the root user: its web engine runs there only without its sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the sandbox.</source>
        <translation>La page de connexion complète ne démarre pas pour l’utilisateur root&#xa0;: son moteur web n’y fonctionne que sans son bac à sable, qui tient les pages affichées à l’écart du système. Lancez le programme en tant qu’utilisateur normal pour vous connecter avec elle, ou définissez QTWEBENGINE_DISABLE_SANDBOX=1 avant de le lancer pour exécuter la page sans bac à sable.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s program %1 is missing. Installing the program again brings it back.</source>
        <translation>La page de connexion complète ne peut pas démarrer&#xa0;: le programme %1 de son moteur web est absent. Réinstaller le programme le rétablit.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s resources are missing from %1. Installing the program again brings them back.</source>
        <translation>La page de connexion complète ne peut pas démarrer&#xa0;: les ressources de son moteur web sont absentes de %1. Réinstaller le programme les rétablit.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine needs OpenGL, which the display does not offer. Start the program on a display with OpenGL.</source>
        <translation>La page de connexion complète ne peut pas démarrer&#xa0;: son moteur web a besoin d’OpenGL, que l’affichage n’offre pas. Lancez le programme sur un affichage doté d’OpenGL.</translation>
    </message>
    <message>
        <source>The sign-in page has stopped: its web engine&apos;s process ended. Press Back to load it again, or Cancel and publish again.</source>
        <translation>La page de connexion s’est arrêtée&#xa0;: le processus de son moteur web s’est terminé. Cliquez sur «&#xa0;Retour&#xa0;» pour la recharger, ou sur «&#xa0;Annuler&#xa0;» et publiez à nouveau.</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured. Add these lines to the settings file named below, each value after its &quot;=&quot;:</source>
        <translation>La publication sur %1 n’est pas configurée. Ajoutez ces lignes au fichier de réglages indiqué ci-dessous, chaque valeur après son «&#xa0;=&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>The page could not be loaded: the service did not answer as it should.</source>
        <translation>La page n’a pas pu être chargée&#xa0;: le service n’a pas répondu comme prévu.</translation>
    </message>
    <message>
        <source>The service&apos;s reply was too large.</source>
        <translation>La réponse du service était trop volumineuse.</translation>
    </message>
    <message>
        <source>The credentials file is a link or not a regular file: %1</source>
        <translation>Le fichier des identifiants est un lien ou n’est pas un fichier ordinaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>The service answered too slowly, or stopped answering.</source>
        <translation>Le service a répondu trop lentement, ou a cessé de répondre.</translation>
    </message>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu ouvrir cette page&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>publishui</name>
    <message>
        <source>Publishing</source>
        <translation>Publication</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Nouvel album</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
