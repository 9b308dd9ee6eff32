-- The demo edition's technical sheet, offered in the attachments dialog.
INSERT INTO JPGInfotecniche (Filtro, Immagine) VALUES ('Pannelli', 'scheda_pannello');
