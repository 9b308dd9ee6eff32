-- Schema conversion of older project files: the columns each release added,
-- with the statements that give them their starting values. A project file
-- runs every row above its own release, in release order.
-- V_type: 2 DOUBLE, 3 LONG (table YYTipo).
INSERT INTO TABCONVERSIONE (NRELEASE, NOMETABELLA, NOMEDB, NOMECAMPO, V_FieldSize, SQL1, SQL2, aggiungi, SQLSemplice, V_type) VALUES
  -- 3.6: the heat-loss calculation.
  (3.6, 'TXAmbienti', 'PROGETTO', 'Ventilazione', 0, NULL, NULL, -1, 0, 2),
  (3.6, 'TXAmbienti', 'PROGETTO', 'altezza', 0, 'UPDATE TXAmbienti SET altezza = 2.7', NULL, -1, 0, 2),
  (3.6, 'TXAmbienti', 'PROGETTO', 'incrintermittenza', 0, NULL, NULL, -1, 0, 2),
  (3.6, 'TXDatigen', 'PROGETTO', 'IncrIntermittenza', 0, 'UPDATE TXDatigen SET IncrIntermittenza = 1', NULL, -1, 0, 2),
  (3.6, 'TXDatigen', 'PROGETTO', 'Temp_esterna', 0, 'UPDATE TXDatigen ', 'SET Temp_esterna = -5', -1, 0, 2),
  -- 4.1: circuits without an override code get the code of "no override".
  (4.1, 'TXCircuiti', 'PROGETTO', NULL, 0, 'UPDATE TXCircuiti SET cod_modifiche = ''00000'' WHERE cod_modifiche IS NULL', NULL, 0, -1, 3),
  -- 4.2: additional and double manifold outlets.
  (4.2, 'TXCollettori', 'PROGETTO', 'NattacchiBassaTemperatura', 0, 'UPDATE TXCollettori SET NattacchiBassaTemperatura = 0', NULL, -1, 0, 3),
  (4.2, 'TXCollettori', 'PROGETTO', 'NattacchiDoppi', 0, 'UPDATE TXCollettori SET NattacchiDoppi = 0', NULL, -1, 0, 3),
  -- 4.5: project-wide design spacings and the spacings written back per room.
  (4.5, 'TXDatigen', 'PROGETTO', 'PassoProgettoRes', 0, 'UPDATE TXDatigen SET PassoProgettoRes = 0', NULL, -1, 0, 3),
  (4.5, 'TXDatigen', 'PROGETTO', 'PassoProgettoMar', 0, 'UPDATE TXDatigen SET PassoProgettoMar = 0', NULL, -1, 0, 3),
  (4.5, 'TXAmbienti', 'PROGETTO', 'PassoR', 0, NULL, NULL, -1, 0, 3),
  (4.5, 'TXAmbienti', 'PROGETTO', 'PassoM', 0, NULL, NULL, -1, 0, 3),
  -- 4.6: dehumidifier link and carried pressure value.
  (4.6, 'TXAmbienti', 'PROGETTO', 'IDDeumidificatore', 0, NULL, NULL, -1, 0, 3),
  (4.6, 'TXAmbienti', 'PROGETTO', 'Pres', 0, NULL, NULL, -1, 0, 2),
  -- 4.8: the offer the bill of quantities is sent as (V_type 1 TEXT, 5 MEMO, 7 DATETIME).
  (4.8, 'TXprogetto', 'PROGETTO', 'Indirizzo_committente', 0, NULL, NULL, -1, 0, 5),
  (4.8, 'TXprogetto', 'PROGETTO', 'Numero_offerta', 0, NULL, NULL, -1, 0, 5),
  (4.8, 'TXprogetto', 'PROGETTO', 'Data_offerta', 0, NULL, NULL, -1, 0, 7),
  (4.8, 'TXprogetto', 'PROGETTO', 'Validita_offerta', 0, NULL, NULL, -1, 0, 3),
  (4.8, 'TXprogetto', 'PROGETTO', 'Pagamento_offerta', 0, NULL, NULL, -1, 0, 5),
  (4.8, 'TXprogetto', 'PROGETTO', 'Note_offerta', 0, NULL, NULL, -1, 0, 5);
